s = ""
For i = 1 To 10 Step 3
    s = s & i & " "
Next
WScript.Echo s, i
'> 1 4 7 10  13
For i = 3 To 1 Step -1 : s = s & i : Next
WScript.Echo s
'> 1 4 7 10 321
For i = 1 To 0
    WScript.Echo "never"
Next
n = 0
Do While n < 3
    n = n + 1
Loop
WScript.Echo n
'> 3
Do
    n = n + 1
    If n = 7 Then Exit Do
Loop
WScript.Echo n
'> 7
Do Until n = 0 : n = n - 1 : Loop
WScript.Echo n
'> 0
Do : n = n + 1 : Loop While n < 5
WScript.Echo n
'> 5
Do : n = n + 1 : Loop Until True
WScript.Echo n
'> 6
While n > 2
    n = n - 2
Wend
WScript.Echo n
'> 2
Dim list(2)
list(0) = 1 : list(1) = "two" : list(2) = 3.5
For Each v In list
    WScript.Echo v
Next
'> 1
'> two
'> 3.5
Dim grid(1, 1)
grid(0, 0) = "a" : grid(1, 0) = "b" : grid(0, 1) = "c" : grid(1, 1) = "d"
s = ""
For Each v In grid : s = s & v : Next
WScript.Echo s
'> abcd
For i = 1 To 3
    For j = 1 To 3
        If j = 2 Then Exit For
        s = s & i & j
    Next
Next
WScript.Echo s
'> abcd112131
For x = 1.5 To 3
    WScript.Echo x
Next
'> 1.5
'> 2.5
' Under On Error Resume Next an error in a loop's test goes on into the body, in any round;
' one in the last statement of an If goes on after the If.
On Error Resume Next
Dim probe(2)
n = 0 : s = ""
Do While probe(n) = Empty
    s = s & n & " "
    n = n + 1
    If n > 5 Then Exit Do
Loop
WScript.Echo s & "|", Err.Number
'> 0 1 2 3 4 5 | 9
Err.Clear
n = 0 : s = ""
Do Until probe(n) <> Empty
    s = s & n
    n = n + 1
    If n > 4 Then
        s = s & "!"
        x = 1 / 0
    End If
    If n > 6 Then Exit Do
Loop
WScript.Echo s, Err.Number
'> 01234!5!6! 11
On Error GoTo 0
