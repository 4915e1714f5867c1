' +, -, * and comparisons read their operands where they live: a constant, a local or a
' module variable on the right; the stack, a local or a module variable on the left. Each such
' form takes numbers its own way; every result must be what the same operator gives two values
' on the stack (through Id), for numbers, their overflow, and operands of other subtypes.
Dim x, y, z
Function Id(v)
    Id = v
End Function
Function Show(v)
    If IsNull(v) Then
        Show = "Null"
    ElseIf VarType(v) = vbDate Then
        Show = "Date " & CDbl(v)
    Else
        Show = TypeName(v) & " " & v
    End If
End Function
Function Holds(c)
    If IsNull(c) Then Holds = "Null" Else If c Then Holds = "T" Else Holds = "F"
End Function
Function Jumps(a, b)
    Jumps = ""
    If a < b Then Jumps = "<"
    If a >= b Then Jumps = Jumps & ">="
    If a = b Then Jumps = Jumps & "="
End Function
Function Five(a, b)
    Five = Show(a + b) & "; " & Show(a - b) & "; " & Show(a * b) & "; " & Show(a \ b) & "; " & _
           Show(a Mod b)
End Function
' The general forms, on the stack.
Function General(a, b)
    General = Five(Id(a), Id(b)) & "; " & Holds(Id(a) < Id(b)) & Holds(Id(a) >= Id(b)) & _
              Holds(Id(a) = Id(b))
End Function
' Locals on both sides, a constant, and a left operand on the stack; results pushed, stored,
' or combined with the value below (t + a \ b).
Function InLocals(a, b)
    Dim s, t, j
    s = Show(a + b) & "; " & Show(a - b) & "; " & Show(a * b) & "; " & Show(a \ b) & "; " & _
        Show(a Mod b)
    t = a : t = t + b : s = s & "|" & Show(t)
    t = a : t = t - b : s = s & "; " & Show(t)
    t = a : t = t * b : s = s & "; " & Show(t)
    t = a : t = t \ b : s = s & "; " & Show(t)
    t = a : t = t Mod b : s = s & "; " & Show(t)
    t = Id(a) + b : s = s & "|" & Show(t) & "; " & Show(Id(a) - b) & "; " & Show(Id(a) * b)
    t = Id(a) \ b : s = s & "; " & Show(t) & "; " & Show(Id(a) Mod b)
    s = s & "|" & Show(Id(a) + a \ b) & "; " & Show(Id(a) - a Mod b) & "; " & Show(Id(a) * (a - b))
    j = ""
    If a < b Then j = "<"
    If Id(a) >= b Then j = j & ">="
    If a = b Then j = j & "="
    InLocals = s & "|" & j
End Function
Function WithConstant(a)
    Dim s, t, j
    s = Show(a + 2) & "; " & Show(a - 2) & "; " & Show(a * 2) & "; " & Show(a \ 2) & "; " & _
        Show(a Mod 2)
    t = a : t = t + 2 : s = s & "|" & Show(t)
    t = a : t = t - 2 : s = s & "; " & Show(t)
    t = a : t = t * 2 : s = s & "; " & Show(t)
    t = a : t = t \ 2 : s = s & "; " & Show(t)
    t = a : t = t Mod 2 : s = s & "; " & Show(t)
    t = Id(a) + 2 : s = s & "|" & Show(t) & "; " & Show(Id(a) - 2) & "; " & Show(Id(a) * 2)
    t = Id(a) \ 2 : s = s & "; " & Show(t) & "; " & Show(Id(a) Mod 2)
    s = s & "|" & Show(Id(a) + a \ 2) & "; " & Show(Id(a) - a Mod 2) & "; " & Show(Id(a) * (a - 2))
    j = ""
    If a < 2 Then j = "<"
    If Id(a) >= 2 Then j = j & ">="
    If a = 2 Then j = j & "="
    WithConstant = s & "|" & j
End Function
Function AtModule()
    Dim s, j
    s = Show(x + y) & "; " & Show(x - y) & "; " & Show(x * y) & "; " & Show(x \ y) & "; " & _
        Show(x Mod y)
    z = x : z = z + y : s = s & "|" & Show(z)
    z = x : z = z - y : s = s & "; " & Show(z)
    z = x : z = z * y : s = s & "; " & Show(z)
    z = x : z = z \ y : s = s & "; " & Show(z)
    z = x : z = z Mod y : s = s & "; " & Show(z)
    z = Id(x) + y : s = s & "|" & Show(z) & "; " & Show(Id(x) - y) & "; " & Show(Id(x) * y)
    z = Id(x) \ y : s = s & "; " & Show(z) & "; " & Show(Id(x) Mod y)
    s = s & "|" & Show(Id(x) + x \ y) & "; " & Show(Id(x) - x Mod y) & "; " & Show(Id(x) * (x - y))
    j = ""
    If x < y Then j = "<"
    If Id(x) >= y Then j = j & ">="
    If x = y Then j = j & "="
    AtModule = s & "|" & j
End Function
Function Expected(a, b)
    Dim s
    s = Five(Id(a), Id(b))
    Expected = s & "|" & s & "|" & s & "|" & Show(Id(a) + (Id(a) \ Id(b))) & "; " & _
               Show(Id(a) - (Id(a) Mod Id(b))) & "; " & Show(Id(a) * (Id(a) - Id(b))) & "|" & _
               Jumps(Id(a), Id(b))
End Function
Sub Check(a, b)
    Dim e, got
    e = Expected(a, b)
    got = InLocals(a, b)
    If got <> e Then WScript.Echo "locals:", got, "<>", e
    x = a : y = b
    got = AtModule()
    If got <> e Then WScript.Echo "module variables:", got, "<>", e
    got = WithConstant(a)
    If got <> Expected(a, 2) Then WScript.Echo "constant:", got, "<>", Expected(a, 2)
    ' A number factor first is read as the right operand.
    got = Show(2 * a) & "; " & Show(1.5 * x) & "; " & Show(CCur(2) * a)
    e = Show(Id(2) * Id(a)) & "; " & Show(Id(1.5) * Id(a)) & "; " & Show(Id(CCur(2)) * Id(a))
    If got <> e Then WScript.Echo "factor first:", got, "<>", e
    WScript.Echo General(a, b)
End Sub
Check 2, 3
'> Integer 5; Integer -1; Integer 6; Integer 0; Integer 2; TFF
Check 32767, 2
'> Long 32769; Integer 32765; Long 65534; Integer 16383; Integer 1; FTF
Check CLng(2147483647), 2
'> Double 2147483649; Long 2147483645; Double 4294967294; Long 1073741823; Long 1; FTF
Check CInt(-32768), -1
'> Long -32769; Integer -32767; Long 32768; Long 32768; Integer 0; TFF
Check 1.5, 2
'> Double 3.5; Double -0.5; Double 3; Long 1; Long 0; TFF
Check 2, 0.75
'> Double 2.75; Double 1.25; Double 1.5; Long 2; Long 0; FTF
Check "3", 2
'> Double 5; Double 1; Double 6; Long 1; Long 1; FTF
Check Empty, 2
'> Integer 2; Integer -2; Integer 0; Integer 0; Integer 0; TFF
Check Null, 2
'> Null; Null; Null; Null; Null; NullNullNull
Check True, 2
'> Integer 1; Integer -3; Integer -2; Integer 0; Integer -1; TFF
Check CSng(1.5), 2
'> Single 3.5; Single -0.5; Single 3; Long 1; Long 0; TFF
Check CCur(1.5), 2
'> Currency 3.5; Currency -0.5; Currency 3; Long 1; Long 0; TFF
Check #2000-01-01#, 2
'> Date 36528; Date 36524; Double 73052; Long 18263; Long 0; FTF
Check 2, 2
'> Integer 4; Integer 0; Integer 4; Integer 1; Integer 0; FTT
' Their errors are taken by On Error Resume Next at the statement that failed, which leaves the
' target as it was.
Function Failures(a, b)
    Dim t, s
    On Error Resume Next
    t = 1 : t = a * b : s = Err.Number & " " & t : Err.Clear
    t = a : t = t - b : s = s & "; " & Err.Number & " " & TypeName(t) : Err.Clear
    t = Id(a) + b : s = s & "; " & Err.Number & " " & TypeName(t) : Err.Clear
    If a < b Then s = s & "; then" Else s = s & "; else"
    Failures = s & " " & Err.Number
End Function
WScript.Echo Failures(1E+308, 10)
'> 6 1; 0 Double; 0 Double; else 0
WScript.Echo Failures("x", 2)
'> 13 1; 13 String; 13 String; else 0
WScript.Echo Failures(Array(1), 2)
'> 13 1; 13 Variant(); 13 Variant(); then 13
On Error Resume Next
x = 1E+308 : y = "x" : z = 1
z = x * 10 : WScript.Echo Err.Number, z : Err.Clear
z = x + y : WScript.Echo Err.Number, z : Err.Clear
If y > x Then WScript.Echo "string above" Else WScript.Echo "string below"
'> 6 1
'> 13 1
'> string above
