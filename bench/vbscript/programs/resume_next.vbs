' A run-time error taken by On Error Resume Next over and over, as a script probes for what
' may not be there.
On Error Resume Next
count = 0
For i = 1 To 300000
    x = "a" * 2
    If Err.Number <> 0 Then
        count = count + 1
        Err.Clear
    End If
Next
Result = count
