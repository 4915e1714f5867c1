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
