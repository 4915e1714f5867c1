Class Stack
    Private items()
    Private count
    Private Sub Class_Initialize()
        ReDim items(1)
        count = 0
    End Sub
    Public Sub Push(v)
        If count > 1 Then ReDim Preserve items(count)
        items(count) = v
        count = count + 1
    End Sub
    Public Function Pop()
        count = count - 1
        Pop = items(count)
    End Function
    Public Property Get Size()
        Size = count
    End Property
End Class
Set s = New Stack
For i = 1 To 5 : s.Push i * i : Next
WScript.Echo s.Size, s.Pop(), s.Pop(), s.Size
'> 5 25 16 3
Class Node
    Public Value
    Public NextNode
End Class
Set head = Nothing
For i = 1 To 3
    Set n = New Node
    n.Value = i
    Set n.NextNode = head
    Set head = n
Next
Set cur = head
out = ""
Do Until cur Is Nothing
    out = out & cur.Value
    Set cur = cur.NextNode
Loop
WScript.Echo out
'> 321
' From outside, an array field's element can be read and assigned; indexing a field that
' holds no array is a member the object does not have.
Class Holder
    Public list(2), single
End Class
Set h = New Holder
h.list(1) = "b"
h.single = 4
On Error Resume Next
x = h.single(0)
e1 = Err.Number : Err.Clear
h.single(0) = 5
e2 = Err.Number : Err.Clear
On Error GoTo 0
WScript.Echo h.list(1), e1, e2, h.single
'> b 438 438 4
' A script class named like a built-in one does not hide it from New.
Class RegExp
    Public Global
End Class
Set re = New RegExp
WScript.Echo TypeName(re), re.Global
'> IRegExp2 False
