' Octal literals with and without O, concatenation with a variable named like a hex digit,
' a number too small for a Double.
WScript.Echo &17, &17&, &O17, &H1F
'> 15 15 15 31
hi = "there"
WScript.Echo "x" &hi
'> xthere
WScript.Echo 1e-400, TypeName(1e-400)
'> 0 Double
