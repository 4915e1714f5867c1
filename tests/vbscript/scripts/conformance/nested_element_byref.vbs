' An element of an array held in an array goes to a procedure by reference, as a variable's
' element does; a copy taken before keeps its own value, and parentheses pass a value.
Sub Bump(n)
    n = n + 1
End Sub
x = Array(Array(1, 2), Array(Array(5)))
y = x(0)
Bump x(0)(1)
Bump x(1)(0)(0)
WScript.Echo x(0)(1), y(1), x(1)(0)(0)
'> 3 2 6
Bump (x(0)(1))
WScript.Echo x(0)(1)
'> 3
