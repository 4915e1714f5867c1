' Property Let receives an object as it is, while a plain field takes its default value;
' Set on a property with no Property Set is error 438.
Class Holder
    Public kind, field
    Public Property Let Value(v)
        kind = TypeName(v)
    End Property
End Class
Class Named
    Public Default Property Get Name
        Name = "named"
    End Property
End Class
Set h = New Holder
Set n = New Named
h.Value = n
h.field = n
WScript.Echo h.kind, h.field
'> Named named
On Error Resume Next
Set h.Value = n
WScript.Echo Err.Number
'> 438
