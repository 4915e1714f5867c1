' Objects of a script class held in an array: Property Get and Property Let of private fields,
' and a method that takes another object of the class (about a million member calls).
Class Vec
    Private mX, mY
    Property Get X : X = mX : End Property
    Property Let X(v) : mX = v : End Property
    Property Get Y : Y = mY : End Property
    Property Let Y(v) : mY = v : End Property
    Function Dot(other)
        Dot = mX * other.X + mY * other.Y
    End Function
End Class

n = 1000
ReDim items(n - 1)
For i = 0 To n - 1
    Set items(i) = New Vec
    items(i).X = i Mod 17
    items(i).Y = i Mod 23
Next
total = 0
For k = 1 To 200
    For i = 0 To n - 2
        Set v = items(i)
        v.X = (v.X + 1) Mod 50
        total = total + v.Dot(items(i + 1))
    Next
Next
Result = total
