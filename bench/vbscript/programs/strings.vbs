s = ""
For i = 1 To 300000
    s = s & "ab" & (i Mod 10)
Next
Result = Len(s)
