' The byte functions count the two bytes of each character and keep an odd count.
WScript.Echo LenB("ABC"), LenB(ChrB(65)), LenB(LeftB("ABC", 3)), LenB(RightB("ABC", 3))
'> 6 1 3 3
WScript.Echo LeftB("ABC", 2), LeftB("ABC", 4), RightB("ABC", 2), MidB("ABC", 3, 2)
'> A AB C B
WScript.Echo TypeName(AscB("A")), AscB("A"), AscB(ChrB(200))
'> Byte 65 200
On Error Resume Next
x = ChrB(256)
WScript.Echo Err.Number
'> 6
