SetLocale 1033 ' String functions, their Null and Empty rules and compare modes (texts as in en-US).
WScript.Echo Len("abc"), Len(Empty), IsNull(Len(Null)), Len(12.5)
'> 3 0 True 4
WScript.Echo Left("abcdef", 2), Right("abcdef", 2), Mid("abcdef", 2, 3), Mid("abcdef", 5), "[" & Mid("abc", 9) & "]"
'> ab ef bcd ef []
WScript.Echo "[" & LTrim("  a  ") & "]", "[" & RTrim("  a  ") & "]", "[" & Trim(vbTab & " a ") & "]"
'> [a  ] [  a] [	 a]
WScript.Echo UCase("straße"), LCase("ÀB"), IsNull(UCase(Null))
'> STRAßE àb True
WScript.Echo UCase("@az[`{~ 09"), LCase("@AZ[`{~ 09"), UCase(12.5), "[" & LCase("") & "]"
'> @AZ[`{~ 09 @az[`{~ 09 12.5 []
WScript.Echo InStr("abcabc", "c"), InStr(4, "abcabc", "c"), InStr(1, "ABC", "b", vbTextCompare), InStr(1, "ABC", "b", vbBinaryCompare)
'> 3 6 2 0
WScript.Echo InStr("abc", ""), InStr("", "a"), IsNull(InStr("abc", Null))
'> 1 0 True
WScript.Echo InStrRev("abcabc", "bc"), InStrRev("abcabc", "bc", 4), InStrRev("abcABC", "BC", -1, 1)
'> 5 2 5
WScript.Echo Replace("a.b.c", ".", "::"), Replace("aXbxc", "x", "-", 1, -1, vbTextCompare), Replace("a.b.c", ".", "-", 3), Replace("a.b.c", ".", "-", 1, 1)
'> a::b::c a-b-c b-c a-b.c
WScript.Echo StrComp("a", "B"), StrComp("a", "B", 1), StrComp("x", "x"), IsNull(StrComp("a", Null))
'> 1 -1 0 True
WScript.Echo "[" & Space(3) & "]", String(3, "ab"), String(2, 65), StrReverse("abc")
'> [   ] aaa AA cba
WScript.Echo Asc("A"), AscW(ChrW(8364)), Asc(Chr(128)), Chr(65) & ChrW(66), AscB("A"), LenB("ab")
'> 65 8364 128 AB 65 4
WScript.Echo Escape("a b&c"), Unescape("%41%u0042")
'> a%20b%26c AB
On Error Resume Next
x = Left("abc", -1)
WScript.Echo Err.Number
'> 5
Err.Clear
x = Asc("")
WScript.Echo Err.Number
'> 5
Err.Clear
x = Chr(256)
WScript.Echo Err.Number
'> 5
Err.Clear
x = Mid("abc", 0)
WScript.Echo Err.Number
'> 5
Err.Clear
x = InStr(1, "a", "b", 3)
WScript.Echo Err.Number
'> 5
Err.Clear
x = Replace(Null, "a", "b")
WScript.Echo Err.Number
'> 94
Err.Clear
x = Space(-1)
WScript.Echo Err.Number
'> 5
On Error GoTo 0
x = Left("abc")
'! 450 57 0
