Function Deep(n)
    Deep = Deep(n + 1)
End Function
On Error Resume Next
Deep 1
WScript.Echo Err.Number, Err.Description
'> 28 Out of stack space
On Error GoTo 0
Deep 1
'! 28 2 4
