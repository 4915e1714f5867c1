SetLocale 1033 ' Array, Split, Join, Filter, LBound and UBound (texts as in en-US).
a = Array(1, "two", 3.5)
WScript.Echo LBound(a), UBound(a), a(1), TypeName(a), VarType(a), IsArray(a)
'> 0 2 two Variant() 8204 True
e = Array()
WScript.Echo UBound(e), Join(e, "-") = ""
'> -1 True
Dim m(2, 4)
WScript.Echo UBound(m), UBound(m, 2), LBound(m, 2)
'> 2 4 0
parts = Split("a,b,,c", ",")
WScript.Echo UBound(parts), Join(parts, "|")
'> 3 a|b||c
WScript.Echo Join(Split("a b c")), Join(Split("a,b,c", ",", 2), "|"), Join(Split("aXbxc", "x", -1, vbTextCompare), "|")
'> a b c a|b,c a|b|c
WScript.Echo UBound(Split("")), UBound(Split("abc", "")), UBound(Split("a b", " ", 0))
'> -1 0 -1
WScript.Echo Join(Array(1, 2, 3)), Join(Array("x", "y"), ""), Join(Array(1, Empty, 3), ",")
'> 1 2 3 xy 1,,3
fruit = Array("apple", "Banana", "cherry")
WScript.Echo Join(Filter(fruit, "an"), ","), Join(Filter(fruit, "A", True, vbTextCompare), ","), Join(Filter(fruit, "an", False), ",")
'> Banana apple,Banana apple,cherry
WScript.Echo UBound(Filter(fruit, "zz"))
'> -1
On Error Resume Next
x = UBound(a, 2)
WScript.Echo Err.Number
'> 9
Err.Clear
x = UBound("abc")
WScript.Echo Err.Number
'> 13
Err.Clear
x = Join("abc")
WScript.Echo Err.Number
'> 13
Err.Clear
x = Split(Null)
WScript.Echo Err.Number
'> 94
On Error GoTo 0
WScript.Echo LBound(Empty)
'! 13 42 0
