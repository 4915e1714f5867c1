' Execute inside a procedure works in the procedure's own scope: a Dim there makes a local
' the procedure goes on seeing, and the module's variable of that name stays untouched.
Sub S
    Execute "Dim c : c = 7"
    WScript.Echo c
End Sub
S
'> 7
WScript.Echo IsEmpty(c)
'> True
