' A class that is not there (429), asked of CreateObject or GetObject, in a statement or in a
' callee: On Error Resume Next takes it in the frame that has it with Err's words, the
' variable keeps its value and the next statement runs; without it the script ends naming the
' class.
Function Probe(progId)
    Set Probe = CreateObject(progId)
    WScript.Echo "not reached"
End Function
On Error Resume Next
Set o = Nothing
Set o = CreateObject("No.Such.Thing") : WScript.Echo Err.Number, Err.Description, Err.Source
'> 429 ActiveX component can't create object Microsoft VBScript runtime error
WScript.Echo TypeName(o)
'> Nothing
Err.Clear : x = GetObject("", "No.Such.Thing") : WScript.Echo Err.Number
'> 429
Err.Clear : x = GetObject("c:\file.txt") : WScript.Echo Err.Number
'> 429
Err.Clear : Set o = Probe("No.Such.Thing") : WScript.Echo Err.Number, "after"
'> 429 after
Err.Clear : Set o = CreateObject("Scripting.Dictionary") : WScript.Echo TypeName(o), Err.Number
'> Dictionary 0
n = 0
For i = 1 To 3
    Set p = CreateObject("Missing." & i)
    If Err.Number = 429 Then n = n + 1
    Err.Clear
Next
WScript.Echo n
'> 3
On Error GoTo 0
Set o = CreateObject("Still.Missing")
'! 429 32 0
