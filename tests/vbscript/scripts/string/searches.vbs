' InStr, Replace and Split find needles of one character and longer ones, wherever they are:
' at the start and the very end, after a near miss, beside characters that share a needle
' character's low byte (U+0161 and "a"), in texts shorter than the needle.
s = "xabcabcabdx"
WScript.Echo InStr(s, "abd"), InStr(s, "x"), InStr(2, s, "x"), InStr(s, "dx"), InStr(s, "abcabd")
'> 8 1 11 10 5
WScript.Echo InStr("ab", "abc"), InStr(3, "abc", "c"), InStr(4, "abc", "c"), InStr(1, "", "a")
'> 0 3 0 0
t = "a" & ChrW(&H161) & "ba" & ChrW(&H161) & "aab"
WScript.Echo InStr(t, "aab"), InStr(t, ChrW(&H161) & "a"), InStr(t, "ba")
'> 6 5 3
WScript.Echo InStr(1, "xxABCxx", "abc", vbTextCompare), InStr(1, "xxABCxx", "abc", vbBinaryCompare)
'> 3 0
WScript.Echo Replace("aaaa", "aa", "b"), Replace("abcabc", "bc", "-", 3), Replace("ABab", "ab", "x", 1, -1, 1)
'> bb ca- xx
p = Split("one, two,, three", ", ")
WScript.Echo UBound(p), p(0), p(1) & "|", p(2)
'> 2 one two,| three
p = Split("a b  c")
WScript.Echo UBound(p), p(2) = "", p(3)
'> 3 True c
WScript.Echo UCase("abz{`@AZ" & ChrW(&HE9) & "q"), LCase("ABZ[@az" & ChrW(&HC9) & "Q")
'> ABZ{`@AZÉQ abz[@azéq
