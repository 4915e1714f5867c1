' Module variables read and written in place by the operators (left operand, right operand and
' target all variables, as locals are): the values, subtypes and errors of a load, an operation
' and a store, whichever variable is also the target.
x = 3 : y = 4 : w = 32767
p = x * y : q = x - y + p : r = w + x
WScript.Echo p, q, TypeName(r), r
'> 12 11 Long 32770
y = x * y : x = x - y : WScript.Echo x, y
'> -9 12
h = 1.5 : k = 2 : d = h * k : e = k * h + d : WScript.Echo TypeName(d), d, e
'> Double 3 6
s = "5" : t = "a" : u = s * k : v = s + t : WScript.Echo TypeName(u), u, v
'> Double 10 5a
n = Null : m = n * k : z = zz + k : WScript.Echo IsNull(m), TypeName(z), z
'> True Integer 2
' An element read or written at a subscript held in a module variable.
Dim a(5)
For i = 0 To 5 : a(i) = i * i : Next
j = 2 : a(j) = a(j + 1) - a(j - 1) : WScript.Echo a(j), a(j + 2)
'> 8 16
If a(j) < a(j + 1) Then WScript.Echo "less"
'> less
' In a procedure: a local target of module operands, and module targets of local ones.
Sub Mix(ByVal l)
    loc = x * y
    g = l * y
    WScript.Echo loc, g
End Sub
Mix 2
'> -108 24
big = 1E+308 : ten = 10 : keep = 1
On Error Resume Next
keep = big * ten
WScript.Echo Err.Number, keep
'> 6 1
Err.Clear
keep = t * ten
WScript.Echo Err.Number, keep
'> 13 1
' Execute and Eval in a procedure see its ByRef parameters as variables: operators read and
' write the caller's variable through them, from numbers elsewhere too.
Sub Scale(ByRef v, ByRef w)
    Dim f : f = 2.5
    Execute "v = v * f : w = f * 2 : If v > 4 Then v = v + 1"
    WScript.Echo Eval("v * w"), Eval("v < w")
End Sub
sv = 2 : sw = 1 : Scale sv, sw : WScript.Echo sv, sw
'> 30 False
'> 6 5
