' A member an object lacks (438) and an object that is not there (424), read, called or
' assigned: On Error Resume Next takes them in the frame that has it, with Err's words and no
' name; without it they end the script naming the member.
Set d = CreateObject("Scripting.Dictionary")
Set none = Nothing
Sub Probe()
    x = d.Missing(1)
    WScript.Echo "not reached"
End Sub
On Error Resume Next
x = d.Missing : WScript.Echo Err.Number, Err.Description, Err.Source
'> 438 Object doesn't support this property or method Microsoft VBScript runtime error
Err.Clear : none.Value = 1 : WScript.Echo Err.Number, Err.Description
'> 424 Object required
Err.Clear : d.Gone = 2 : WScript.Echo Err.Number
'> 438
Err.Clear : z = 5 : z = none.Value : WScript.Echo Err.Number, z
'> 424 5
Err.Clear : Probe : WScript.Echo Err.Number, "after"
'> 438 after
On Error GoTo 0
WScript.Echo d.Count
'> 0
d.Gone = 3
'! 438 24 0
