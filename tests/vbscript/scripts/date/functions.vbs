SetLocale 1033 ' Date functions: serials with rollover, parts, arithmetic with every interval (texts as in en-US).
WScript.Echo DateSerial(2020, 14, 0), DateSerial(2020, 3, 0), DateSerial(29, 1, 1), DateSerial(30, 1, 1)
'> 1/31/2021 2/29/2020 1/1/2029 1/1/1930
WScript.Echo TimeSerial(14, 5, 9), TimeSerial(25, -30, 0), TimeSerial(0, 0, -1)
'> 2:05:09 PM 12/31/1899 12:30:00 AM 12/29/1899 11:59:59 PM
d = #5/17/2020 1:45:30 PM#
WScript.Echo Year(d), Month(d), Day(d), Hour(d), Minute(d), Second(d), Weekday(d), Weekday(d, vbMonday)
'> 2020 5 17 13 45 30 1 7
WScript.Echo DateValue(d), TimeValue(d), DateValue("March 3, 2021"), TimeValue("18:30")
'> 5/17/2020 1:45:30 PM 3/3/2021 6:30:00 PM
WScript.Echo IsNull(Year(Null)), Year(Empty), Day(#12/29/1899 6:00#), Hour(#12/29/1899 6:00#)
'> True 1899 29 6
WScript.Echo DateAdd("m", 1, #1/31/2020#), DateAdd("yyyy", 1, #2/29/2020#), DateAdd("q", -1, #5/31/2020#)
'> 2/29/2020 2/28/2021 2/29/2020
WScript.Echo DateAdd("d", 1, d), DateAdd("ww", 1, #1/1/2020#), DateAdd("w", 2, #1/1/2020#), DateAdd("y", 1, #1/1/2020#)
'> 5/18/2020 1:45:30 PM 1/8/2020 1/3/2020 1/2/2020
WScript.Echo DateAdd("h", -14, d), DateAdd("n", 15, d), DateAdd("s", 30, d)
'> 5/16/2020 11:45:30 PM 5/17/2020 2:00:30 PM 5/17/2020 1:46:00 PM
WScript.Echo DateDiff("yyyy", #12/31/2019#, #1/1/2020#), DateDiff("q", #3/31/2020#, #4/1/2020#), DateDiff("m", #1/31/2020#, #2/1/2020#)
'> 1 1 1
WScript.Echo DateDiff("d", #1/1/2020 11:00 PM#, #1/2/2020 1:00 AM#), DateDiff("y", #1/1/2020#, #1/1/2021#), DateDiff("w", #1/1/2020#, #1/15/2020#)
'> 1 366 2
WScript.Echo DateDiff("ww", #1/4/2020#, #1/5/2020#), DateDiff("ww", #1/4/2020#, #1/5/2020#, vbMonday), DateDiff("h", #1/1/2020#, #1/2/2020#)
'> 1 0 24
WScript.Echo DateDiff("n", #1/1/2020 10:59#, #1/1/2020 11:00#), DateDiff("s", #1/1/2020#, #1/1/2020 0:01#), DateDiff("d", #1/2/2020#, #1/1/2020#)
'> 1 60 -1
WScript.Echo DatePart("q", d), DatePart("y", d), DatePart("w", d, vbMonday), DatePart("ww", d), DatePart("h", d)
'> 2 138 7 21 13
WScript.Echo DatePart("ww", #1/1/2021#, vbMonday, vbFirstJan1), DatePart("ww", #1/1/2021#, vbMonday, vbFirstFourDays), DatePart("ww", #1/4/2021#, vbMonday, vbFirstFourDays), DatePart("ww", #1/1/2021#, vbMonday, vbFirstFullWeek)
'> 1 53 1 52
WScript.Echo MonthName(2), MonthName(2, True), WeekdayName(1), WeekdayName(1, True, vbMonday), WeekdayName(7, False, vbTuesday)
'> February Feb Sunday Mon Monday
WScript.Echo TypeName(Now), TypeName(Date), TypeName(Time), TypeName(Timer), Int(Date) = Date, Now >= Date
'> Date Date Date Single True True
WScript.Echo CDate("1/2/29"), CDate("1/2/30"), CDate("13/1/2020"), CDate("2020-01-02"), IsDate("2/30/2020")
'> 1/2/2029 1/2/1930 1/13/2020 1/2/2020 False
WScript.Echo #1/1/100#, #12/31/9999 11:59:59 PM#
'> 1/1/100 12/31/9999 11:59:59 PM
On Error Resume Next
x = DateSerial(10000, 1, 1)
WScript.Echo Err.Number
'> 5
Err.Clear
x = DateAdd("yyyy", 1, #6/1/9999#)
WScript.Echo Err.Number
'> 5
Err.Clear
x = DateAdd("x", 1, d)
WScript.Echo Err.Number
'> 5
Err.Clear
x = DatePart("ww", d, 8)
WScript.Echo Err.Number
'> 5
Err.Clear
x = MonthName(0)
WScript.Echo Err.Number
'> 5
Err.Clear
x = Weekday("tomorrow")
WScript.Echo Err.Number
'> 13
On Error GoTo 0
WScript.Echo DateDiff("s", #1/1/100#, #1/1/9999#)
'! 6 64 0
