' Built-in constants and conversions as Windows types and reads them.
WScript.Echo TypeName(vbSunday), TypeName(vbOKOnly), TypeName(vbObjectError)
'> Integer Integer Long
WScript.Echo TypeName(Round(True)), Round(True)
'> Boolean True
WScript.Echo CBool("#TRUE#"), CBool("#FALSE#"), CByte(True), TypeName(CByte(True))
'> True False 255 Byte
WScript.Echo CDate("1") = #1899-12-31#
'> True
On Error Resume Next
x = Join(Array(1, Null))
WScript.Echo Err.Number
'> 13
Err.Clear
x = Mid("test", 0)
WScript.Echo Err.Number
'> 5
Err.Clear
x = Mid("test", "a", Null)
WScript.Echo Err.Number
'> 94
