' Scripting.Dictionary: the whole interface and its errors.
Set d = CreateObject("Scripting.Dictionary")
d.Add "b", 2
d.Add "a", 1
d("c") = 3
d.Item("d") = 4
WScript.Echo d.Count, d("a"), d.Item("c"), d.Exists("b"), d.Exists("B"), d.Exists("zz")
'> 4 1 3 True False False
WScript.Echo Join(d.Keys, ","), Join(d.Items, ","), d.Keys()(0), UBound(d.Items)
'> b,a,c,d 2,1,3,4 b 3
For Each k In d
    WScript.Echo k & "=" & d(k)
Next
'> b=2
'> a=1
'> c=3
'> d=4
WScript.Echo IsEmpty(d("new")), d.Count
'> True 5
d.Remove "new"
d.Key("a") = "A"
WScript.Echo Join(d.Keys, ","), d("A")
'> b,A,c,d 1
d.RemoveAll
WScript.Echo d.Count, UBound(d.Keys)
'> 0 -1
d.CompareMode = vbTextCompare
d.Add "Key", "v"
WScript.Echo d.Exists("KEY"), d("key"), d.CompareMode
'> True v 1
d.Add 1, "one"
WScript.Echo d.Exists(1.0), d.Exists(CLng(1)), d.Exists("1")
'> True True False
Set inner = CreateObject("Scripting.Dictionary")
Set d(inner) = inner
inner.Add "x", 10
WScript.Echo d(inner)("x"), TypeName(d(inner)), d.Exists(CreateObject("Scripting.Dictionary"))
'> 10 Dictionary False
On Error Resume Next
d.Add "key", "again"
WScript.Echo Err.Number, Err.Description
'> 457 This key is already associated with an element of this collection
Err.Clear
d.Remove "missing"
WScript.Echo Err.Number, Err.Description
'> 32811 Element not found
Err.Clear
d.Key("missing") = "x"
WScript.Echo Err.Number
'> 32811
Err.Clear
d.CompareMode = vbBinaryCompare
WScript.Echo Err.Number
'> 5
Err.Clear
d.Add Array(1), 1
WScript.Echo Err.Number
'> 13
On Error GoTo 0
d.Add 1, "dup"
'! 457 60 0
