' Operators read a constant or variable right operand in place, and take fast paths for
' Integer, Long and Double; the results must be those of the general rules.
Function Mix(a, b)
    Dim s
    s = a + b : Mix = TypeName(s) & " " & s
    s = a - b : Mix = Mix & " " & TypeName(s) & " " & s
    s = a * b : Mix = Mix & " " & TypeName(s) & " " & s
End Function
WScript.Echo Mix(32767, 1)
'> Long 32768 Integer 32766 Integer 32767
WScript.Echo Mix(-32768, 1)
'> Long -32767 Long -32769 Long -32768
WScript.Echo Mix(2147483647, 1)
'> Double 2147483648 Long 2147483646 Long 2147483647
WScript.Echo Mix(CLng(-2147483647), 2)
'> Long -2147483645 Double -2147483649 Double -4294967294
WScript.Echo Mix(1.5, 2), Mix(2, 0.25)
'> Double 3.5 Double -0.5 Double 3 Double 2.25 Double 1.75 Double 0.5
x = 32767 : y = 1 : k = 2147483647
WScript.Echo TypeName(x + 1), TypeName(x + y), TypeName(k + y), TypeName(k * x), x * x
'> Long Long Double Double 1073676289
WScript.Echo TypeName(y + 0.5), y - 0.5, TypeName(CSng(1) + y), TypeName(CCur(1) + y)
'> Double 0.5 Single Currency
WScript.Echo 7 \ y, -7 \ 2, -7 Mod 2, TypeName(-32768 \ -1), &H80000000 Mod -1
'> 7 -3 -1 Long 0
WScript.Echo 7.5 \ 2, 8.5 Mod 3, TypeName(x Mod y), TypeName(k Mod x)
'> 4 2 Integer Long
d = 1E+308
On Error Resume Next
z = d + d
WScript.Echo Err.Number, IsEmpty(z)
'> 6 True
Err.Clear
z = d * 10
WScript.Echo Err.Number
'> 6
Err.Clear
z = x Mod 0
WScript.Echo Err.Number
'> 11
On Error GoTo 0
WScript.Echo 1 < 1.5, 2 = 2.0, 3 > x, x >= 32767, "a" > y, Null = y, IsNull(y < Null)
'> True True False True True Null True
If 1.5 > y Then WScript.Echo "double"
'> double
If y < Null Then WScript.Echo "null" Else WScript.Echo "not null"
'> not null
Function Count(n, limit)
    Count = 0
    Do While n < limit
        n = n + 1 : Count = Count + 1
    Loop
End Function
m = 0.5
WScript.Echo Count(m, 3), m
'> 3 3.5
Dim a(3)
a(0) = 10 : a(1.6) = 20 : a(y + 2) = "s"
WScript.Echo a(0), a(2), a(3), a(y) + a(1)
'> 10 20 s 0
On Error Resume Next
a(4) = 1
WScript.Echo Err.Number
'> 9
Err.Clear
v = a(-1)
WScript.Echo Err.Number
'> 9
