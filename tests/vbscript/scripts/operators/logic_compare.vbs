WScript.Echo True And False, True Or False, True Xor True, Not True
'> False True False False
WScript.Echo 12 And 10, 12 Or 3, 5 Xor 1, Not 0, True Eqv True, False Imp False
'> 8 15 4 -1 True True
WScript.Echo Null And True, Null And False, Null Or True, Null Or False
'> Null False True Null
WScript.Echo Not Null, Null Xor True, False Imp Null
'> Null Null True
WScript.Echo 1 < 2, "a" < "b", "B" < "a", 2 = 2.0, "abc" = "ABC"
'> True True True True False
WScript.Echo 10 < "9", Empty = 0, Empty = "", Null = Null
'> False True True Null
Set a = New Klass : Set b = a : Set c = New Klass
WScript.Echo a Is b, a Is c, Nothing Is Nothing
'> True False True
Class Klass
End Class
WScript.Echo 1 = 1 And 2 = 2, Not 1 = 2
'> True True
