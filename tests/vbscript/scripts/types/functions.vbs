SetLocale 1033 ' Type checks, TypeName and VarType (texts as in en-US).
Set d = CreateObject("Scripting.Dictionary")
Set re = New RegExp
Dim nothingYet
Set n = Nothing
WScript.Echo IsEmpty(nothingYet), IsEmpty(""), IsNull(Null), IsNull(Empty), IsObject(d), IsObject(n), IsObject(1)
'> True False True False True True False
WScript.Echo IsNumeric("1e3"), IsNumeric(" -1,000.5 "), IsNumeric("&HFF"), IsNumeric("abc"), IsNumeric(Empty), IsNumeric(Null), IsNumeric(True), IsNumeric(Now)
'> True True True False True False True False
WScript.Echo IsDate("1/2/2020"), IsDate("February 30, 2020"), IsDate(#1/1/2020#), IsDate(1), IsDate("10:30 PM")
'> True False True False True
WScript.Echo TypeName(Empty), TypeName(Null), TypeName(1), TypeName(100000), TypeName(1.5), TypeName(CSng(1)), TypeName(CCur(1))
'> Empty Null Integer Long Double Single Currency
WScript.Echo TypeName(#1/1/2020#), TypeName("s"), TypeName(True), TypeName(CByte(1)), TypeName(Array()), TypeName(n), TypeName(d), TypeName(re)
'> Date String Boolean Byte Variant() Nothing Dictionary IRegExp2
WScript.Echo VarType(Empty), VarType(Null), VarType(1), VarType(100000), VarType(CSng(1)), VarType(1.5), VarType(CCur(1)), VarType(Now), VarType("")
'> 0 1 2 3 4 5 6 7 8
WScript.Echo VarType(n), VarType(re), VarType(True), VarType(CByte(1)), VarType(Array(1)), VarType(vbCrLf) = vbString
'> 9 9 11 17 8204 True
Set matches = re.Execute("")
Class Box
    Public Default Property Get Value
        Value = 42
    End Property
End Class
Set b = New Box
WScript.Echo TypeName(b), VarType(b), IsNumeric(b), TypeName(matches)
'> Box 2 True IMatchCollection2
