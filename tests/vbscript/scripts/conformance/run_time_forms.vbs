' What Windows compiles and leaves to run time.
On Error Resume Next
x = .Prop
WScript.Echo Err.Number
'> 505
On Error GoTo 0
a = Array(Array(1, 2))
a(0)(1) = 5
WScript.Echo a(0)(1), a(0)(0)
'> 5 1
Function F(n)
    If n = 0 Then
        F = 0
    Else
        WScript.Echo F(n - 1)
        F = n
    End If
End Function
F 2
'> 0
'> 1
