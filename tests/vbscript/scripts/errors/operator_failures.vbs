' Operators that fail (type mismatch, division by zero, overflow) under On Error Resume Next:
' Err holds what a raised error would leave, and the script goes on after the statement, also
' from inside a procedure, a loop's condition and an expression of several operators.
On Error Resume Next
Sub Try(label, number)
    WScript.Echo label, Err.Number, Err.Description, Err.Source, Err.HelpFile, Err.HelpContext
    Err.Clear
End Sub
x = "a" * 2 : Try "mul text", 0
x = "a" - 2 : Try "sub text", 0
x = 2 + "a" : Try "add text", 0
x = 1 / 0 : Try "div zero", 0
x = 0 / 0 : Try "div 0/0", 0
x = 7 \ 0 : Try "intdiv zero", 0
x = 7 Mod 0 : Try "mod zero", 0
x = 3000000000 \ 1 : Try "intdiv overflow", 0
x = 1E308 * 10 : Try "mul overflow", 0
x = Array(1) + 1 : Try "add array", 0
x = 1 + "2" : Try "add numeric text", 0
WScript.Echo x
'> mul text 13 Type mismatch Microsoft VBScript runtime error  0
'> sub text 13 Type mismatch Microsoft VBScript runtime error  0
'> add text 13 Type mismatch Microsoft VBScript runtime error  0
'> div zero 11 Division by zero Microsoft VBScript runtime error  0
'> div 0/0 6 Overflow Microsoft VBScript runtime error  0
'> intdiv zero 11 Division by zero Microsoft VBScript runtime error  0
'> mod zero 11 Division by zero Microsoft VBScript runtime error  0
'> intdiv overflow 6 Overflow Microsoft VBScript runtime error  0
'> mul overflow 6 Overflow Microsoft VBScript runtime error  0
'> add array 13 Type mismatch Microsoft VBScript runtime error  0
'> add numeric text 0    0
'> 3
' The help an earlier error named does not stay.
Err.Raise 1000, "mine", "text", "help.chm", 7
x = "a" * 2 : Try "after raise", 0
'> after raise 13 Type mismatch Microsoft VBScript runtime error  0
' In-place operands: locals, constants, results stored by the operator itself.
Function Local()
    Dim a, b
    On Error Resume Next
    a = "q" : b = 0
    a = a * 3
    Local = Err.Number
    Err.Clear
    b = b Mod 0
    Local = Local & " " & Err.Number & " " & b
End Function
WScript.Echo Local()
'> 13 11 0
' Without a handler of its own a procedure stops at the failure; its caller goes on.
Sub Fails()
    WScript.Echo "before"
    y = "b" - 1
    WScript.Echo "not reached"
End Sub
Fails : Try "in a sub", 0
'> before
'> in a sub 13 Type mismatch Microsoft VBScript runtime error  0
' A failing loop condition goes on into the body; the loop still ends.
n = 0
Do While "z" * n < 5
    n = n + 1
    If n > 3 Then Exit Do
Loop
WScript.Echo n, Err.Number
'> 4 13
Err.Clear
total = 0
For i = 1 To 3
    total = total + (i * 2) + ("w" * i)
Next
WScript.Echo total, Err.Number
'> 0 13
