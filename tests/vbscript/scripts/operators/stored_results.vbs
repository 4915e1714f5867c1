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
' An operator whose right operand is an operator on variables and constants combines the two
' results itself: the same subtypes, text and Null as with the values on the stack, and the
' left operand still evaluated first.
k = 4 : s = "b" : w = 32767 : h = 2.5
WScript.Echo 10 - (k - 1), 3 * (k + 1), "a" + (s + "c"), TypeName(w + (k - 3)), h * (k \ 3)
'> 7 15 abc Long 2.5
Function BumpK()
    k = k + 10
    BumpK = 1
End Function
WScript.Echo BumpK() + (k * 2), k
'> 29 14
x = Null + (k - 1) : k = k - (k - 1)
WScript.Echo IsNull(x), k
'> True 1
