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
' A variable plus or minus a constant as the subscript, and element stores that read their
' subscript after the value: the sum converts as Add and Sub do, and a value computed by a
' procedure is computed before the subscript is read.
On Error GoTo 0
c = Array(1, 2, 3, 4)
k = 1 : s = "1" : h = 1.5 : e = Empty : w = 32767
WScript.Echo c(k + 1), c(k - 1), c(s + 1), c(h + 1), c(e + 2), c(h - 0.5)
'> 3 1 3 3 3 2
c(k + 2) = c(k - 1) + 10 : c(s - 1) = "one" : c(h + 1) = c(k)
WScript.Echo Join(c, " ")
'> one 2 2 11
Function Bump()
    k = k + 1
    Bump = k
End Function
c(k) = Bump()
WScript.Echo k, Join(c, " ")
'> 2 one 2 2 11
Sub Locals()
    Dim d(3), i, t
    For i = 0 To 3 : d(i) = i * i : Next
    i = 1
    t = d(i) : d(i) = d(i + 2) : d(i + 2) = t
    d(i - 1) = d(3 - i) & "!"
    WScript.Echo Join(d, " ")
End Sub
Locals
'> 4! 9 4 1
Set dd = CreateObject("Scripting.Dictionary")
dd(k) = 5 : dd(k + 1) = dd(k) * 2
WScript.Echo dd(2), dd(3), dd.Count
'> 5 10 2
On Error Resume Next
c(k + 3) = 1
WScript.Echo Err.Number
'> 9
Err.Clear
x = c(w + 1)
WScript.Echo Err.Number, TypeName(w + 1)
'> 9 Long
Err.Clear
c(k - 3) = 1
WScript.Echo Err.Number
'> 9
Err.Clear
x = c(s + "x")
WScript.Echo Err.Number
'> 13
Err.Clear
c(Null + k) = 5
WScript.Echo Err.Number
'> 94
' An element as either operand of the comparison of an If or a loop: numbers compare at once,
' anything else (text, Null, a failing subscript) as a comparison on the stack does.
On Error GoTo 0
q = Array(1, 2.5, "7", 9, Null)
Function Below(arr, lim)
    Dim i
    i = 0
    Do While arr(i) < lim
        i = i + 1
    Loop
    Below = i
End Function
WScript.Echo Below(q, 3), Below(Array(0, 1, 2, 3), 1 + 1)
'> 2 2
n = 0 : m = 0
For k = 0 To 3
    If q(k) < q(k + 1) Then n = n + 1
    If q(k) >= 2 Then m = m + 1
Next
WScript.Echo n, m
'> 2 3
On Error Resume Next
s = ""
If q(k + 5) > 0 Then s = "then" Else s = "else"
WScript.Echo s, Err.Number
'> then 9
' In-place reads and stores follow the array's bounds as ReDim and Erase change them, give
' arrays of two dimensions error 9 for one subscript, and copy a shared array before a store.
On Error GoTo 0
ReDim g(1) : k = 1 : g(k) = "one"
ReDim Preserve g(3) : g(k + 2) = "three"
WScript.Echo g(k), g(k + 2), UBound(g)
'> one three 3
ReDim Preserve g(1)
On Error Resume Next
x = g(k + 2)
WScript.Echo Err.Number, g(k)
'> 9 one
Err.Clear
Erase g
x = g(k - 1)
WScript.Echo Err.Number
'> 9
Err.Clear
Dim grid(2, 3)
grid(1, 2) = "cell"
x = grid(k)
WScript.Echo Err.Number, grid(k, k + 1)
'> 9 cell
On Error GoTo 0
orig = Array(1, 2, 3) : copy = orig
copy(k) = 20 : copy(k + 1) = 30
WScript.Echo Join(orig, " "), Join(copy, " ")
'> 1 2 3 1 20 30
