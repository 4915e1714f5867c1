' Errors of built-ins as Windows raises them.
On Error Resume Next
For Each probe In Array("Call CInt(1)", "Call CByte(1)", "Call CCur(1)", "Call CDate(1)", _
                        "Call CDbl(1)", "Call CLng(1)", "Call CSng(1)", "Call CBool(1)", _
                        "x = Randomize(0)", "Call Join(New Plain)", "x = FormatNumber(Null)", _
                        "x = FormatDateTime(Null)", "x = MonthName(""a"", Null)", _
                        "x = InStrRev(Null, ""a"")", "x = DateValue(44000)", "Err.Raise &h10000&", _
                        "x = SetLocale(99999)")
    Err.Clear
    Execute probe
    WScript.Echo probe & ": " & Err.Number
Next
'> Call CInt(1): 458
'> Call CByte(1): 458
'> Call CCur(1): 458
'> Call CDate(1): 458
'> Call CDbl(1): 458
'> Call CLng(1): 458
'> Call CSng(1): 458
'> Call CBool(1): 0
'> x = Randomize(0): 13
'> Call Join(New Plain): 438
'> x = FormatNumber(Null): 13
'> x = FormatDateTime(Null): 13
'> x = MonthName("a", Null): 94
'> x = InStrRev(Null, "a"): 94
'> x = DateValue(44000): 13
'> Err.Raise &h10000&: 5
'> x = SetLocale(99999): 447
Class Plain
End Class
On Error GoTo 0
WScript.Echo TypeName(vbRed), TypeName(vbBlack), TypeName(vbMsgBoxHelpButton), TypeName(vbOKOnly)
'> Long Long Long Integer
WScript.Echo CSng(0.001 * 0.001) = 0.000001, Join(Array(1, 2), "-")
'> True 1-2
