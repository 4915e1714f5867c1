SetLocale 1033 ' Conversion functions: subtypes, banker's rounding, ranges and Null (texts as in en-US).
WScript.Echo CInt(2.5), CInt(3.5), CInt(-2.5), CLng("1,234.5"), CByte(255.4), TypeName(CByte(1))
'> 2 4 -2 1234 255 Byte
WScript.Echo CBool("True"), CBool(0), CBool(-0.5), CBool("1")
'> True False True True
WScript.Echo CCur(1.23456), TypeName(CCur(1)), CDbl("1e3"), CSng(1/3), TypeName(CSng(1))
'> 1.2346 Currency 1000 0.3333333 Single
WScript.Echo CStr(1/3), CStr(1E+20), CStr(0.00001), CStr(True), CStr(#1/2/2020#)
'> 0.333333333333333 1E+20 1E-05 True 1/2/2020
WScript.Echo CDate("January 2, 2020 3:04:05 PM"), CDate(1.5), TypeName(CDate("1/2/2020"))
'> 1/2/2020 3:04:05 PM 12/31/1899 12:00:00 PM Date
WScript.Echo Hex(255), Hex(-1), Hex(CLng(-1)), Hex(-32769), Oct(8), Oct(-1), Hex(Empty), IsNull(Hex(Null))
'> FF FFFF FFFFFFFF FFFF7FFF 10 177777 0 True
WScript.Echo CLng("&H10"), CInt("&HFFFF"), CLng("&HFFFFFFFF")
'> 16 -1 -1
On Error Resume Next
x = CInt(32768)
WScript.Echo Err.Number
'> 6
Err.Clear
x = CByte(-1)
WScript.Echo Err.Number
'> 6
Err.Clear
x = CLng("abc")
WScript.Echo Err.Number
'> 13
Err.Clear
x = CStr(Null)
WScript.Echo Err.Number
'> 94
Err.Clear
x = CDate("not a date")
WScript.Echo Err.Number
'> 13
Err.Clear
x = CDbl("1e999")
WScript.Echo Err.Number
'> 6
Err.Clear
x = Hex(2147483648)
WScript.Echo Err.Number
'> 6
On Error GoTo 0
WScript.Echo CInt(Null)
'! 94 45 0
