Class Person
    Private mName
    Public Age
    Private Sub Class_Initialize()
        mName = "nobody"
        Age = 0
    End Sub
    Public Property Get Name()
        Name = mName
    End Property
    Public Property Let Name(v)
        mName = UCaseLike(v)
    End Property
    Private Function UCaseLike(v)
        UCaseLike = "<" & v & ">"
    End Function
    Public Function Describe()
        Describe = Name & " " & Age
    End Function
    Public Function Older(years)
        Age = Age + years
        Set Older = Me
    End Function
End Class
Set p = New Person
WScript.Echo p.Name
'> nobody
p.Name = "ann"
p.Age = 30
WScript.Echo p.Describe()
'> <ann> 30
WScript.Echo p.Older(1).Older(2).Age
'> 33
Set q = p
q.Age = 1
WScript.Echo p.Age
'> 1
Class Holder
    Private mItem
    Public Property Set Item(o)
        Set mItem = o
    End Property
    Public Property Get Item()
        Set Item = mItem
    End Property
    Public Default Property Get Value()
        Value = "default:" & mItem.Age
    End Property
End Class
Set h = New Holder
Set h.Item = p
WScript.Echo h.Item.Age, h
'> 1 default:1
WScript.Echo h & "!"
'> default:1!
Class Tracker
    Public Tag
    Private Sub Class_Terminate()
        WScript.Echo "terminate " & Tag
    End Sub
End Class
Sub MakeOne()
    Dim t
    Set t = New Tracker
    t.Tag = "local"
End Sub
MakeOne
'> terminate local
Set t1 = New Tracker
t1.Tag = "global"
Set t2 = t1
Set t1 = Nothing
WScript.Echo "still alive"
'> still alive
Set t2 = Nothing
'> terminate global
Set n = New Tracker
n.Tag = "replaced"
Set n = New Tracker
'> terminate replaced
n.Tag = "end"
