' Comparison with a numeric literal, Double text, Currency arithmetic.
s = "127"
WScript.Echo s <= 255, s > 1000
'> True False
If s < 200 Then WScript.Echo "less"
'> less
t = 255
WScript.Echo s <= t
'> False
WScript.Echo 1/36, 0.0277, 1/3, 0.00001
'> 2.77777777777778E-02 0.0277 0.333333333333333 1E-05
WScript.Echo CCur(10610209857723) + CCur(6557470319842)
'> 17167680177565
WScript.Echo CCur(1.5) * CCur(2.25), CCur(92233720368547) - CCur(1)
'> 3.375 92233720368546
