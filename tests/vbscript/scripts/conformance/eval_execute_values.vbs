' Eval, Execute and ExecuteGlobal read an object's default value; text they cannot parse for
' want of an expression is a syntax error. A variable alone as a statement calls the object
' it holds and is error 13 for any other value.
Class Code
    Public Default Function Text
        Text = "ran = ran + 1"
    End Function
End Class
Class Plain
End Class
ran = 0
Set c = New Code
Execute c
ExecuteGlobal c
WScript.Echo ran
'> 2
On Error Resume Next
For Each probe In Array("Execute New Plain", "x = Eval(New Plain)", "x = Eval(""1 +"")", _
                        "Execute ""x = """, "x = Eval(""Dim d"")", "Execute ""r = 1e309""")
    Err.Clear
    Execute probe
    WScript.Echo Err.Number
Next
'> 438
'> 438
'> 1002
'> 1002
'> 1002
'> 1031
Dim bumped
Class Counter
    Public Default Function Bump
        bumped = bumped + 1
    End Function
End Class
Set k = New Counter
k
Call k()
WScript.Echo bumped
'> 2
number = 42
On Error Resume Next
number
WScript.Echo Err.Number
'> 13
' Empty parentheses after a variable call the object it holds; for an array they name no
' element (9), for any other value they are error 13.
Dim fixed(2)
got = ""
For Each v In Array(42, "text", Empty, fixed)
    Err.Clear
    x = v()
    got = got & Err.Number & " "
Next
Err.Clear
x = k()
WScript.Echo got & Err.Number, bumped
'> 13 13 13 9 0 3
' A For Each run to its end leaves its variable Empty; Exit For keeps the element.
For Each v In Array(1, 2) : Next
For Each w In Array(1, 2) : Exit For : Next
WScript.Echo TypeName(v), w
'> Empty 1
' ReDim of a fixed array fails (10) before its bounds are read; an element of Nothing is
' no place to assign to (13).
Sub Resize
    Dim fixedHere(2)
    On Error Resume Next
    ReDim fixedHere("abc")
    WScript.Echo Err.Number
    Err.Clear
    x = Array(Nothing)
    x(0)(0) = 5
    WScript.Echo Err.Number
End Sub
Resize
'> 10
'> 13
' Dots separate a date's numbers only where the locale writes dates with dots.
SetLocale 1031
WScript.Echo Day("15.03.2026")
SetLocale 1033
Err.Clear
d = Day("15.03.2026")
WScript.Echo Err.Number
'> 15
'> 13
