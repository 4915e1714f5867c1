Class Box
    Public Width, Height
    Public Function Area()
        Area = Width * Height
    End Function
End Class
Set b = New Box
With b
    .Width = 3
    .Height = 4
    WScript.Echo .Area(), .Area
End With
'> 12 12
Sub Show(a, b)
    WScript.Echo a & "-" & b
End Sub
Show 1, 2
Call Show(3, 4)
Show (5), 6
'> 1-2
'> 3-4
'> 5-6
Sub Twice(v)
    v = v * 2
End Sub
n = 4
Twice n
WScript.Echo n
'> 8
Twice (n)
WScript.Echo n
'> 8
Call Twice(n)
WScript.Echo n
'> 16
Stop
[my var] = 3
WScript.Echo [my var] + _
    1
'> 4
x = &HFF : y = &O17 : z = &HFFFF
WScript.Echo x, y, z
'> 255 15 -1
