x = 0 : y = 0
For i = 1 To 3000000
    x = (x + i * 7) Mod 1000003
    y = y + (i \ 3) - (i Mod 5)
Next
Result = x + y
