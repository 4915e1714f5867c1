' An index with one constant or variable subscript reads the subscript where it lives; the
' element, conversions and errors are those of a subscript on the stack.
Class Box
    Public Items
    Public Default Function Item(k)
        k = k + 100
        Item = "item " & k
    End Function
    Function Pick(i)
        Pick = Items(i) & Items(1)
    End Function
End Class
Function Local(n)
    Dim a, i
    a = Array("x", "y", "z") : i = n
    Local = a(i) & a(0) & a(n)
End Function
WScript.Echo Local(2)
'> zxz
b = Array(10, 20, 30) : k = 1
Set o = New Box : o.Items = b
WScript.Echo o.Pick(k), o.Pick(2), b(1.5), b("2")
'> 2020 3020 30 30
Function ViaDefault(box)
    Dim k
    k = 1
    ViaDefault = box(k) & " " & k
End Function
WScript.Echo ViaDefault(o), o(k), k
'> item 101 1 item 101 1
WScript.Echo b(k), b(k) + b(k)
'> 20 40
On Error Resume Next
x = b(3)
WScript.Echo Err.Number
'> 9
Err.Clear
k = 3 : x = b(k)
WScript.Echo Err.Number
'> 9
Err.Clear
x = b(Null)
WScript.Echo Err.Number
'> 94
