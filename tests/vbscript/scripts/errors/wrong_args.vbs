Sub Two(a, b)
End Sub
Two 1
'! 450 3 0
