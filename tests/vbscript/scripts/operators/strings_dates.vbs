s = "abc"
s = s & "def"
t = s
t = t & "!"
WScript.Echo s, t, Len(t)
'> abcdef abcdef! 7
' Appends of built-ins, named bare or called, and of one that reads the string itself.
u = t : u = u & ScriptEngine & Chr(46) : u = u & Len(u)
WScript.Echo u, t
'> abcdef!VBScript.16 abcdef!
d = #1/15/2024#
WScript.Echo d + 1, TypeName(d + 1)
'> 1/16/2024 Date
WScript.Echo d - #1/1/2024#, TypeName(d - #1/1/2024#)
'> 14 Double
WScript.Echo "x" & 1.5, "x" & 1E+20, 0.1 + 0.2
'> x1.5 x1E+20 0.3
WScript.Echo "k" & 0, "k" & -5, CInt(-32768) & "|", CByte(255) & CLng(-2147483647 - 1), 12 & 34
'> k0 k-5 -32768| 255-2147483648 1234
WScript.Echo "" & 2147483647, Empty & 7, TypeName(Empty & 7), Len(True & 1), "x" & Null & 1
'> 2147483647 7 String 5 x1
