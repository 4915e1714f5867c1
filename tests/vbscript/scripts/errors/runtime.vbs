On Error Resume Next
x = 1 / 0
WScript.Echo Err.Number, Err.Description
'> 11 Division by zero
Err.Clear
WScript.Echo Err.Number
'> 0
Err.Raise 5
WScript.Echo Err.Number, Err.Source
'> 5 Microsoft VBScript runtime error
Err.Raise 1000, "mine", "custom text"
WScript.Echo Err.Number, Err.Source, Err.Description
'> 1000 mine custom text
Sub Fails()
    WScript.Echo "before"
    y = 1 / 0
    WScript.Echo "not reached"
End Sub
Err.Clear
Fails
WScript.Echo "after", Err.Number
'> before
'> after 11
Sub Guarded()
    On Error Resume Next
    z = 1 / 0
    WScript.Echo "guarded", Err.Number
End Sub
On Error GoTo 0
Guarded
'> guarded 11
WScript.Echo Err.Number
'> 11
On Error Resume Next
If 1 / 0 Then
    WScript.Echo "then branch after error"
End If
'> then branch after error
On Error GoTo 0
WScript.Echo "end"
'> end
v = "x" * 2
'! 13 42 0
