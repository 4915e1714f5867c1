' Statements Windows takes on one line, and a continued line before a member call.
a = True
If a Then b = 1 End If
WScript.Echo b
'> 1
If False Then y = 1 Else z = 2 End If
WScript.Echo z
'> 2
If False Then y = 1 Else: z = 3
WScript.Echo z
'> 3
If False Then
    x = 2
Else x = 4 End If
WScript.Echo x
'> 4
If False Then
    x = 2
Else
    x = 9 End If
WScript.Echo x
'> 9
If False Then
    x = 2
ElseIf True Then x = 5 End If
WScript.Echo x
'> 5
Sub S() x = 6 End Sub
S
WScript.Echo x
'> 6
Sub T()x = 7 : x = x + 1
    x = x + 1
End Sub
T
WScript.Echo x
'> 9
Class C
    Function Ret() : Ret = "ret" : End Function
End Class
Set obj = New C
WScript.Echo obj _
    .Ret()
'> ret
