' GetLocale/SetLocale and the conversions that follow the script locale.
previous = SetLocale(1033)
WScript.Echo GetLocale(), CStr(1.5), CDbl("1,000.5"), FormatCurrency(-3)
'> 1033 1.5 1000.5 ($3.00)
WScript.Echo SetLocale("de-de"), GetLocale()
'> 1033 1031
WScript.Echo CStr(1.5), CDbl("1.000,5"), 2.5 & "", FormatNumber(1234.5), FormatCurrency(-3)
'> 1,5 1000,5 2,5 1.234,50 -3,00 €
WScript.Echo CDate("2.1.2020"), FormatDateTime(#1/2/2020 6:00 PM#), MonthName(3), WeekdayName(1)
'> 02.01.2020 02.01.2020 18:00:00 März Montag
WScript.Echo FormatDateTime(#1/2/2020#, vbLongDate)
'> Donnerstag, 2. Januar 2020
SetLocale 2057
WScript.Echo CDate("1/2/2020"), FormatCurrency(1), FormatDateTime(#1/2/2020 6:00 PM#, vbLongTime)
'> 01/02/2020 £1.00 18:00:00
SetLocale "fr-fr"
WScript.Echo FormatNumber(1234.5) = "1" & ChrW(160) & "234,50", CStr(0.5)
'> True 0,5
SetLocale 1033
On Error Resume Next
SetLocale 99999
WScript.Echo Err.Number, GetLocale()
'> 447 1033
Err.Clear
SetLocale "xx-yy"
WScript.Echo Err.Number
'> 5
