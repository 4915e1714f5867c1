' Octal literals with and without O, concatenation with a variable named like a hex digit,
' a number too small for a Double.
WScript.Echo &17, &17&, &O17, &H1F
'> 15 15 15 31
hi = "there"
WScript.Echo "x" &hi
'> xthere
WScript.Echo 1e-400, TypeName(1e-400)
'> 0 Double
' Hex and octal: four digits or fewer are a 16-bit pattern, a trailing & a 32-bit one; the
' value is an Integer when it fits, -32768 being a Long.
WScript.Echo &hffff, &hffff&, TypeName(&hffff&), &hffffffff&, TypeName(&hffffffff&)
'> -1 65535 Long -1 Integer
WScript.Echo &H8000, TypeName(&H8000), TypeName(&H8001), &O177777&, &H0000000000000031
'> -32768 Long Integer 65535 49
On Error Resume Next
x = Eval("&O8")
WScript.Echo Err.Number
'> 1002
Err.Clear
x = Eval("&19")
WScript.Echo Err.Number
'> 1002
