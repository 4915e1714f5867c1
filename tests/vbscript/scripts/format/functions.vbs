SetLocale 1033 ' FormatNumber, FormatCurrency, FormatPercent and FormatDateTime with their optional arguments (texts as in en-US).
WScript.Echo FormatNumber(1234.5), FormatNumber(1234.5, 0), FormatNumber(0.5, 0), FormatNumber(-0.5, 2, vbFalse), FormatNumber(-0.5, 2, vbTrue, vbTrue)
'> 1,234.50 1,235 1 -.50 (0.50)
WScript.Echo FormatNumber(1234567.891, 1, , , vbFalse), FormatNumber("12.345", 2), FormatNumber(1E+20, 0)
'> 1234567.9 12.35 100,000,000,000,000,000,000
WScript.Echo FormatCurrency(1234.5), FormatCurrency(-1234.5), FormatCurrency(-2, 0, , vbFalse), FormatCurrency(0.5, 0)
'> $1,234.50 ($1,234.50) -$2 $1
WScript.Echo FormatPercent(0.256), FormatPercent(-0.5, 0), FormatPercent(1, 1)
'> 25.60% -50% 100.0%
d = #1/2/2020 6:05:09 PM#
WScript.Echo FormatDateTime(d), "|", FormatDateTime(d, vbLongDate), "|", FormatDateTime(d, vbShortDate)
'> 1/2/2020 6:05:09 PM | Thursday, January 2, 2020 | 1/2/2020
WScript.Echo FormatDateTime(d, vbLongTime), FormatDateTime(d, vbShortTime), FormatDateTime(#1/2/2020#), FormatDateTime(0.25)
'> 6:05:09 PM 18:05 1/2/2020 6:00:00 AM
On Error Resume Next
x = FormatNumber("abc")
WScript.Echo Err.Number
'> 13
Err.Clear
x = FormatDateTime(d, 5)
WScript.Echo Err.Number
'> 5
Err.Clear
x = FormatNumber(1, -2)
WScript.Echo Err.Number
'> 5
On Error GoTo 0
WScript.Echo FormatPercent(Null)
'! 13 28 0
