' A comparison that decides a branch reads a variable or local left operand in place as well
' as its right one; the outcome must be that of the general comparison.
Class Box
    Public Default Property Get Value
        Value = 5
    End Property
End Class
Function Walk(n, limit)
    Walk = 0
    Do While n < limit
        n = n + 1 : Walk = Walk + 1
    Loop
End Function
m = 1
WScript.Echo Walk(m, 4), m
'> 3 4
Function Pick(a, b)
    If a < b Then Pick = "lt" Else Pick = "ge"
End Function
WScript.Echo Pick(1, 2), Pick(2, 1), Pick("a", "b"), Pick(Null, 1), Pick(1.5, 2), Pick(2, 1.5)
'> lt ge lt ge lt ge
x = 3 : y = 7
If x < y Then WScript.Echo "var var"
'> var var
If x < 5 Then WScript.Echo "var const"
'> var const
If Not x > 5 Then WScript.Echo "var const false"
'> var const false
Set b = New Box
If b > 4 Then WScript.Echo "default value"
'> default value
Sub Locals(p)
    Dim i, s
    s = "b"
    If s > "a" Then WScript.Echo "text"
    For i = 1 To 2 : Next
    If i = 3 Then WScript.Echo "after the loop"
    If p <= i Then WScript.Echo "parameter"
    If s = Null Then WScript.Echo "null" Else WScript.Echo "not null"
End Sub
Locals 2
'> text
'> after the loop
'> parameter
'> not null
' Operands whose slot or constant does not fit beside the other one.
src = "Function ManyLocals(v)" & vbLf & "Dim "
For k = 1 To 300 : src = src & "l" & k & ", " : Next
src = src & "last" & vbLf & "last = v" & vbLf
src = src & "If last > 2 Then ManyLocals = ""big"" Else ManyLocals = ""small""" & vbLf
src = src & "End Function" & vbLf & "Function ManyConstants(v)" & vbLf & "Dim w" & vbLf
For k = 1 To 300 : src = src & "w = " & (1000 + k) & vbLf : Next
src = src & "w = v" & vbLf
src = src & "If w > 2 Then ManyConstants = ""big"" Else ManyConstants = ""small""" & vbLf
src = src & "End Function"
ExecuteGlobal src
WScript.Echo ManyLocals(3), ManyLocals(1), ManyConstants(3), ManyConstants(1)
'> big small big small
