' On Error Resume Next goes on with the statement that would have run next: past a failing
' last statement of a block to the block's end, into a body whose For or Select failed.
On Error Resume Next
If True Then
    x = 1 / 0
Else
    WScript.Echo "else ran"
End If
n = 0
While n < 2
    n = n + 1
    x = 1 / 0
Wend
WScript.Echo n
'> 2
Err.Clear
i = 6 : body = 0
For i = 1 / 0 To 10
    body = body + 1
Next
WScript.Echo i, body, Err.Number
'> 6 1 92
For i = 1 To 2 : Next
WScript.Echo i
'> 3
Select Case 1 / 0
Case Empty
    WScript.Echo "case ran"
Case Else
    WScript.Echo "case else ran"
End Select
Select Case 3
Case 1 / 0
    WScript.Echo "failing case runs its body"
End Select
'> failing case runs its body
Err.Clear
With 42
End With
WScript.Echo Err.Number
'> 424
Err.Clear
With Nothing
End With
WScript.Echo Err.Number
'> 0
