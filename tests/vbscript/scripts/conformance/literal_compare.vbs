' Text beside a number or date written in the script compares as a number, wherever the
' literal stands; beside a computed number or a Boolean it compares as text; with neither
' side written in the script, text is the greater.
WScript.Echo 30 > "0", 9 < "10", 42 = "42", "10" > 9, "+5" = 5
'> True True True True True
WScript.Echo "True" = True, True = "True", "true" = True, "True" > False, "1" = True
'> True True False True False
WScript.Echo "5" = CByte(5), CCur(5) = "5", "10" > CByte(5), "010" = CInt(10), Len("ab") > ""
'> True True False False True
s = "5" : n = CInt(5) : b = True : sb = "True"
WScript.Echo s = n, s > n, sb = b, sb > b, "abc" = n
'> False True False True False
On Error Resume Next
For Each probe In Array("x = (""abc"" = 5)", "x = (5 > ""abc"")", "x = ("""" > 0)", _
                        "x = (""abc"" = #1/15/2024#)", "x = (Array(1) = Null)")
    Err.Clear
    Execute probe
    WScript.Echo Err.Number
Next
'> 13
'> 13
'> 13
'> 13
'> 13
