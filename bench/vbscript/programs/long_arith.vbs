' Long arithmetic (*, +, -, Mod) in a long For loop at module level; every value stays a Long.
h = 0 : s = 0
For i = 1 To 5000000
    h = (h * 31 + i) Mod 1000003
    s = (s + h * 3 + 7 - i Mod 7) Mod 1000000007
Next
Result = h + s
