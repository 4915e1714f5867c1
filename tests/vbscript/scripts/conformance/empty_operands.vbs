' The logical operators read Empty as a Long 0; arithmetic reads it as an Integer 0.
WScript.Echo TypeName(Empty And Empty), TypeName(Not Empty), TypeName(Empty Or CInt(5))
'> Long Long Long
WScript.Echo TypeName(Empty And Null), Empty And Null, TypeName(Empty Imp Null)
'> Long 0 Long
WScript.Echo TypeName(Empty \ CInt(1)), TypeName(Empty Mod CInt(3)), TypeName(Empty + Empty)
'> Integer Integer Integer
' A Byte Imp Null keeps the Byte's width: its bitwise complement.
WScript.Echo TypeName(CByte(170) Imp Null), CByte(170) Imp Null, CByte(255) Imp Null
'> Byte 85 0
