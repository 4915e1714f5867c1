If True Then
    x = 1
'! 1014 4 0
