' A class's public variable cannot be called: read with empty parentheses from outside it is
' error 5, whether it holds a value or an array; assigned with them, or indexed, it works.
Class Fields
    Public plain, list
    Private Sub Class_Initialize
        plain = 1
        list = Array(4, 5)
    End Sub
End Class
Set o = New Fields
On Error Resume Next
x = o.plain()
WScript.Echo Err.Number
'> 5
Err.Clear
x = o.list()
WScript.Echo Err.Number
'> 5
Err.Clear
o.plain() = 7
WScript.Echo Err.Number, o.plain, o.list(1)
'> 0 7 5
