' Forms Windows reads that look odd: reserved words as names, parentheses around what is
' called, members running into the end of their class, a procedure declared twice.
Sub TestProperty
    Dim Property
    For Property = 1 To 2
    Next
    WScript.Echo Property
End Sub
TestProperty
'> 3
Function Twice(a)
    a(0) = a(0) * 2
    Twice = 1
End Function
x = Array(3)
Call (((Twice))) ((x))
WScript.Echo x(0)
'> 3
Call ((Twice)) (x)
WScript.Echo x(0)
'> 6
y = (Twice)(x)
WScript.Echo y, x(0)
'> 1 12
Class Counter
    Public n End Class
Class Caller
    Public Default Sub Run(a)
        WScript.Echo "run " & a
    End Sub
    Public Function Me2
        Set Me2 = Me
    End Function End Class
Set c = New Caller
c 5
'> run 5
Call (New Caller).Run(6)
'> run 6
Function Later
    Later = 1
End Function
Function Later
    Later = 2
End Function
WScript.Echo Later
'> 2
WScript.Echo Not "#FALSE#", Not "True"
'> True False
Set c2 = +c
WScript.Echo c2 Is c
'> True
Dim grow()
ReDim Preserve grow(2)
WScript.Echo UBound(grow)
'> 2
