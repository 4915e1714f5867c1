Dim a(2)
ReDim a(5)
'! 10 2 0
