Class C
End Class
Set obj = New C
obj.Missing 1
'! 438 4 0
