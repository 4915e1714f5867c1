Dim a(2), b()
WScript.Echo UBound(a), IsArray(b)
'> 2 True
ReDim b(1)
b(0) = "x" : b(1) = "y"
ReDim Preserve b(3)
WScript.Echo b(0), b(1), IsEmpty(b(3)), UBound(b)
'> x y True 3
ReDim b(0)
WScript.Echo IsEmpty(b(0))
'> True
Dim m(2, 3)
WScript.Echo UBound(m, 1), UBound(m, 2)
'> 2 3
m(2, 3) = 7
WScript.Echo m(2, 3)
'> 7
Erase a
WScript.Echo IsEmpty(a(0)), UBound(a)
'> True 2
c = a
c(0) = "copy"
WScript.Echo IsEmpty(a(0)), c(0)
'> True copy
Const Pi = 3.14, Greeting = "hi"
WScript.Echo Pi, Greeting
'> 3.14 hi
ReDim z(2)
WScript.Echo UBound(z)
'> 2
