' Under Option Explicit, names a procedure's Execute declares are the procedure's own after
' it; code, names and expressions that are not text.
Option Explicit
Sub DeclareLater
    Dim kept
    kept = 1
    Execute "Dim made : made = 2 : ReDim grown(1) : grown(1) = 3"
    WScript.Echo kept, made, grown(1)
End Sub
DeclareLater
'> 1 2 3
Function FromExecute
    Execute "Dim v : v = 55"
    FromExecute = v
End Function
WScript.Echo FromExecute()
'> 55
WScript.Echo Eval(123), IsNull(Eval(Null))
'> 123 True
On Error Resume Next
Execute 42
WScript.Echo Err.Number
'> 13
Err.Clear
ExecuteGlobal Null
WScript.Echo Err.Number
'> 13
Err.Clear
Dim r
Set r = GetRef(Empty)
WScript.Echo Err.Number
'> 13
