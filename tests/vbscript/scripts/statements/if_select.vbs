x = 5
If x > 3 Then WScript.Echo "big" Else WScript.Echo "small"
'> big
If x = 1 Then
    WScript.Echo "one"
ElseIf x = 5 Then
    WScript.Echo "five"
Else
    WScript.Echo "other"
End If
'> five
If Null Then WScript.Echo "null is true" Else WScript.Echo "null is false"
'> null is false
If x > 1 Then If x > 2 Then WScript.Echo "nested": WScript.Echo "same line"
'> nested
'> same line
Select Case x
Case 1, 2
    WScript.Echo "low"
Case 4, 5, 6
    WScript.Echo "mid"
Case Else
    WScript.Echo "high"
End Select
'> mid
Select Case "b"
Case "a": WScript.Echo "a"
Case Else: WScript.Echo "else"
End Select
'> else
Select Case Null
Case Null: WScript.Echo "matched null"
Case Else: WScript.Echo "null matches nothing"
End Select
'> null matches nothing
