' One key looked up again and again, while the dictionary changes between the look-ups.
Set d = CreateObject("Scripting.Dictionary")
k = "key"
WScript.Echo d.Exists(k)
'> False
d.Add "k" & "ey", 1
WScript.Echo d.Exists(k), d(k)
'> True 1
On Error Resume Next
d.Add k, 2
WScript.Echo Err.Number, d.Count
'> 457 1
On Error GoTo 0
d(k) = d(k) + 1
d.Remove k
WScript.Echo d.Exists(k), d.Count, IsEmpty(d(k)), d.Count
'> False 0 True 1
d.RemoveAll
WScript.Echo d.Exists(k), d.Count
'> False 0
d.Add k, "v"
d.Key(k) = "other"
WScript.Echo d.Exists(k), d("other"), d.Count
'> False v 1
d.Key("other") = k
WScript.Echo d.Exists(k), d(k), Join(d.Keys, ",")
'> True v key
d.Add 1, "one"
WScript.Echo d.Exists(1), d.Exists("1"), d(1)
'> True False one
' A string changed in place after it became a key: the key keeps its text.
s = "a"
d.Add s, "A"
s = s & "b"
WScript.Echo d.Exists(s), d.Exists("a"), d("a")
'> False True A
' Removing most entries moves the rest: looking them up again finds them where they went.
Set m = CreateObject("Scripting.Dictionary")
For i = 1 To 100
    m.Add "k" & i, i
Next
last = "k100"
WScript.Echo m(last)
'> 100
For i = 1 To 90
    m.Remove "k" & i
Next
WScript.Echo m(last), m.Exists(last), m.Exists("k5"), m.Count, m.Keys()(0)
'> 100 True False 10 k91
total = 0
For Each key In m.Keys
    total = total + m(key)
Next
WScript.Echo total, m.Count
'> 955 10
' A look-up made under one compare mode does not answer under the other.
Set t = CreateObject("Scripting.Dictionary")
upper = "KEY"
WScript.Echo t.Exists(upper)
'> False
t.CompareMode = vbTextCompare
t.Add "key", 1
WScript.Echo t.Exists(upper), t(upper), t.Count
'> True 1 1
t.RemoveAll
t.CompareMode = vbBinaryCompare
t.Add "key", 1
WScript.Echo t.Exists(upper), t.Count
'> False 1
' An item whose last reference goes with Remove sees the dictionary without it.
Class Watcher
    Private Sub Class_Terminate
        WScript.Echo "gone", w.Exists("w"), w.Count
    End Sub
End Class
Set w = CreateObject("Scripting.Dictionary")
w.Add "w", New Watcher
w.Remove "w"
'> gone False 0
