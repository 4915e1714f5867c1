' Text functions on strings of about 40 KB: Join, Replace, Split, InStr in a loop, UCase, Mid.
Dim words(4999)
For i = 0 To 4999
    words(i) = "word" & (i Mod 97)
Next
total = 0
For k = 1 To 150
    s = Join(words, " ")
    s = Replace(s, "word1", "WORD1")
    parts = Split(s, " ")
    total = total + UBound(parts) + 1
    p = 1
    Do
        p = InStr(p, s, "word42")
        If p = 0 Then Exit Do
        total = total + 1
        p = p + 1
    Loop
    total = total + Len(UCase(s)) + Len(Mid(s, 100, 20000))
Next
Result = total
