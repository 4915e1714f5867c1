SetLocale 1033 ' Math functions: subtypes kept, banker's rounding, domain errors (texts as in en-US).
WScript.Echo Abs(-5), TypeName(Abs(-5)), Abs(-32768), TypeName(Abs(-32768)), IsNull(Abs(Null)), Abs(Empty)
'> 5 Integer 32768 Long True 0
WScript.Echo Fix(-2.5), Int(-2.5), Fix(2.5), Int(2.5), TypeName(Int(CCur(2.5))), Int("3.7")
'> -2 -3 2 2 Currency 3
WScript.Echo Round(2.5), Round(3.5), Round(-2.5), Round(0.125, 2), Round(1.2345, 3), Round(CCur(2.345), 2)
'> 2 4 -2 0.12 1.234 2.34
WScript.Echo Sgn(-3), Sgn(0), Sgn(0.1), Sqr(16), Exp(0), Log(1), Atn(0), Cos(0), Sin(0), Tan(0)
'> -1 0 1 4 1 0 0 1 0 0
WScript.Echo RGB(255, 0, 0), RGB(1, 2, 3), RGB(999, 0, 0)
'> 255 197121 255
WScript.Echo Rnd(), Rnd(1), Rnd(0), TypeName(Rnd)
'> 0.7055475 0.533424 0.533424 Single
a = Rnd(-1)
b = Rnd(-1)
WScript.Echo a = b
'> True
x = Rnd(-1)
Randomize 10
first = Rnd
x = Rnd(-1)
Randomize 10
WScript.Echo first = Rnd
'> True
Randomize
r = Rnd
WScript.Echo r >= 0 And r < 1
'> True
On Error Resume Next
x = Sqr(-1)
WScript.Echo Err.Number
'> 5
Err.Clear
x = Log(0)
WScript.Echo Err.Number
'> 5
Err.Clear
x = Exp(1000)
WScript.Echo Err.Number
'> 6
Err.Clear
x = Round(1.5, -1)
WScript.Echo Err.Number
'> 5
On Error GoTo 0
WScript.Echo Sgn(Null)
'! 94 46 0
