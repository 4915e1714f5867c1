Option Explicit
Dim a
a = 1
WScript.Echo a
'> 1
Sub UsesUndeclared()
    b = 2
End Sub
UsesUndeclared
'! 500 7 4
