' An arithmetic result assigned to a variable is stored by the operator itself, in place when
' the variable is also the left operand; the values, subtypes and errors are those of a load,
' an operation and a store.
i = 32766
i = i + 1 : WScript.Echo TypeName(i), i
'> Integer 32767
i = i + 1 : WScript.Echo TypeName(i), i
'> Long 32768
s = "5" : s = s + 1 : WScript.Echo TypeName(s), s
'> Double 6
e = e + 1 : n = Null : n = n * 2 : WScript.Echo TypeName(e), e, IsNull(n)
'> Integer 1 True
y = 3 : z = (y + 1) * 2 : y = 10 - y : WScript.Echo z, y
'> 8 7
Sub Bump(v)
    v = v + 1
End Sub
Function Twice(k)
    Twice = k
    Twice = Twice * 2
    k = k - 1
End Function
a = Array(1, 2) : Bump a(1) : Bump i
WScript.Echo a(1), i
'> 3 32769
WScript.Echo Twice(i), i
'> 65538 32768
d = 1E+308 : c = 7
On Error Resume Next
d = d * 10
WScript.Echo Err.Number, d
'> 6 1E+308
Err.Clear
c = c Mod 0
WScript.Echo Err.Number, c
'> 11 7
