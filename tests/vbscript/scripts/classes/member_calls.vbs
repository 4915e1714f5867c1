' Members of script objects called from outside the class, many times from one place in the
' code: getters of a field, Property Let and Set, methods with arguments by reference, objects
' of different classes at the same place, errors inside members, and objects that go away.
Class Vec
    Private mX, mItem
    Public Tag
    Property Get X : X = mX : End Property
    Property Let X(v) : mX = v : End Property
    Property Get Item : Set Item = mItem : End Property
    Property Set Item(o) : Set mItem = o : End Property
    Property Get Plain : Plain = mItem : End Property
    Function Dot(other) : Dot = mX * other.X : End Function
    Sub Bump(ByRef n, ByVal m) : n = n + 1 : m = m + 1 : End Sub
    Function Fail(v) : Fail = 1 : Fail = v / 0 : End Function
    Function Depth(n)
        If n = 0 Then Depth = 0 Else Depth = 1 + Me.Depth(n - 1)
    End Function
End Class
Class Other
    Property Get X : X = "other" : End Property
End Class
Class Named
    Public Default Property Get Text : Text = "named" : End Property
End Class
Class Noisy
    Public Tag
    Property Get X : X = Tag : End Property
    Function Twice : Twice = Tag & Tag : End Function
    Private Sub Class_Terminate : WScript.Echo "gone:" & Tag : End Sub
End Class

Dim items(2)
For i = 0 To 2
    Set items(i) = New Vec
    items(i).X = i + 1
Next
total = 0
For k = 1 To 3
    For i = 0 To 1
        total = total + items(i).Dot(items(i + 1))
        items(i).X = items(i).X + 1
    Next
Next
WScript.Echo total, items(0).X, items(1).X, items(2).X
'> 47 4 5 3
' The getter of a field gives its value; a field holding an object gives the object's default.
Set items(0).Item = New Named
WScript.Echo items(0).Item.Text, items(0).Plain
'> named named
Set items(1).Item = New Vec
' Arguments by reference and by value.
a = 1 : b = 1
items(2).Bump a, b
WScript.Echo a, b
'> 2 1
' One place of the code meets objects of other classes.
For Each o In Array(items(0), New Other, items(2), New Other)
    WScript.Echo o.X
Next
'> 4
'> other
'> 3
'> other
' Public fields read and assigned from one place: values, objects (a Let takes the default
' value) and parentheses, which a field does not take (error 5).
s = ""
For i = 0 To 2 : items(i).Tag = i * 10 : Next
For i = 0 To 2 : s = s & "," & items(i).Tag : Next
WScript.Echo s
'> ,0,10,20
For i = 1 To 2
    Set items(0).Tag = New Named
    items(1).Tag = items(0).Tag
Next
WScript.Echo TypeName(items(0).Tag), items(1).Tag, TypeName(items(1).Tag)
'> Named named String
On Error Resume Next
For i = 1 To 2
    v = items(2).Tag()
    WScript.Echo Err.Number
    Err.Clear
Next
'> 5
'> 5
On Error GoTo 0
' Errors inside a member: the caller's On Error Resume Next goes on after the call.
On Error Resume Next
r = "unset"
r = items(0).Fail(5)
WScript.Echo r, Err.Number
'> unset 11
Err.Clear
v = items(1).Plain
WScript.Echo Err.Number
'> 438
Err.Clear
WScript.Echo items(0).Missing
WScript.Echo Err.Number
'> 438
Err.Clear
items(0).Depth 1, 2
WScript.Echo Err.Number
'> 450
Err.Clear
On Error GoTo 0
WScript.Echo items(0).Depth(50)
'> 50
' An object only the call holds lives until its member returns.
Function Fresh : Set Fresh = New Noisy : End Function
For i = 1 To 2
    s = Fresh().X & "!"
    WScript.Echo s
    s = Fresh().Twice & "?"
    WScript.Echo s
Next
'> gone:
'> !
'> gone:
'> ?
'> gone:
'> !
'> gone:
'> ?
Set n = New Noisy
n.Tag = "last"
WScript.Echo n.X
'> last
Set n = Nothing
'> gone:last
