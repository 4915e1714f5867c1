' Without On Error Resume Next a failing operator ends the run with its place.
Sub Inner(v)
    WScript.Echo "inner"
    v = v \ 0
End Sub
a = 5
Inner a
'> inner
'! 11 4 4
