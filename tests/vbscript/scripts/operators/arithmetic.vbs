WScript.Echo -3 ^ 2, 2 ^ 3 ^ 2, 2 ^ -1
'> 9 64 0.5
WScript.Echo 7 \ 2, -7 \ 2, 7 Mod 3, -7 Mod 3, 5.5 \ 2
'> 3 -3 1 -1 3
WScript.Echo 1 + 2 * 3, (1 + 2) * 3, 10 / 4, 1 - 2 - 3
'> 7 9 2.5 -4
WScript.Echo "1" + 2, "a" + "b", "a" & 1 & True
'> 3 ab a1True
WScript.Echo 1 + Empty, Empty + Empty, "x" + Empty
'> 1 0 x
WScript.Echo 1 + Null, Null & Null, "a" & Null
'> Null Null a
x = 32767
x = x + 1
WScript.Echo x
'> 32768
y = 2147483647
y = y + 1
WScript.Echo y
'> 2147483648
WScript.Echo True + True, -(-32768), 100000 * 2
'> -2 32768 200000
WScript.Echo TypeName(1 + Empty), TypeName(Empty + Empty), TypeName("x" + Empty)
'> Integer Integer String
x = 32767 : x = x + 1
y = 2147483647 : y = y + 1
WScript.Echo TypeName(x), TypeName(y)
'> Long Double
WScript.Echo TypeName(CByte(200) + CByte(100)), TypeName(CByte(2) * CByte(3))
'> Integer Byte
WScript.Echo TypeName(2 * 3), TypeName(2.5 * 2), TypeName(100000 * 2), TypeName(10 / 2)
'> Integer Double Long Double
WScript.Echo TypeName(True + True), TypeName(-(-32768)), TypeName(CCur(1) + 1)
'> Integer Long Currency
WScript.Echo TypeName(CSng(1.5) + 1), TypeName(CSng(1.5) + CLng(1)), TypeName(7 \ 2)
'> Single Double Integer
WScript.Echo VarType(Null), VarType(Empty), VarType("s"), VarType(Nothing)
'> 1 0 8 9
