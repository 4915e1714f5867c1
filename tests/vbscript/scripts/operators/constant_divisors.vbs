' \ and Mod by a constant divide through the constant's reciprocal, and an operator whose
' operands are both in place works its result into the value below it in registers. Every
' form must give the values, subtypes and errors of dividing by a variable on the stack.
Function Outcome(code)
    On Error Resume Next
    r = Empty
    Execute code
    If Err.Number <> 0 Then
        Outcome = "error " & Err.Number
    Else
        Outcome = TypeName(r) & " " & r
    End If
End Function

divisors = Array("2", "3", "7", "10", "1000003", "32767", "32768", "65536", "2147483647", _
                 "&HFFFFFFFD", "&H80000000", "&HFFFF8000", "1", "&HFFFFFFFF", "0", "2.5")
dividends = Array(0, 1, -1, 2, -2, 7, -7, 100, -100, 32767, -32767, CInt(-32768), 32768, _
                  -65536, 1000002, 1000003, -1000004, 2147483647, -2147483647, &H80000000, _
                  CLng(5), 7.5, -7.5, "13", True, Empty, Null)
belows = Array(CInt(1), CLng(-1), 2147483647, 0.5, 1E+308, "4", Null)
mismatches = 0
For Each d In divisors
    ExecuteGlobal "Function ByConstant(v, b) : ByConstant = Array(v \ " & d & ", v Mod " & d & _
                  ", b + (v \ " & d & "), b - (v Mod " & d & ")) : End Function"
    For Each x In dividends
        For Each b In belows
            For k = 0 To 3
                forms = Array("x \ ", "x Mod ", "b + (x \ ", "b - (x Mod ")
                closing = Array("", "", ")", ")")
                byVariable = Outcome("dv = " & d & " : r = " & forms(k) & "dv" & closing(k))
                If Outcome("r = " & forms(k) & d & closing(k)) <> byVariable Or _
                   Outcome("r = ByConstant(x, b)(" & k & ")") <> byVariable Then
                    mismatches = mismatches + 1
                    If mismatches < 5 Then WScript.Echo d, x, b, k, byVariable
                End If
            Next
        Next
    Next
Next
WScript.Echo mismatches
'> 0

' The stored forms: into another variable, and back into the left operand.
x = -1000004 : y = x Mod 1000003 : x = x \ 7 : WScript.Echo TypeName(y), y, TypeName(x), x
'> Long -1 Long -142857
i = CInt(-32768) : i = i \ 3 : j = CInt(7) : j = j Mod 2 : WScript.Echo TypeName(i), i, TypeName(j), j
'> Integer -10922 Integer 1
s = 0 : t = 0
For n = 1 To 100000
    s = s + (n \ 3) - (n Mod 5)
    t = (t + n * 7) Mod 1000003
Next
WScript.Echo TypeName(s), s, t
'> Long 1666450000 245000
