' The vb... constants.
WScript.Echo Len(vbCrLf), Asc(vbCr), Asc(vbLf), Asc(vbTab), vbNewLine = vbCrLf, Asc(vbNullChar), Len(vbNullString), Asc(vbVerticalTab), Asc(vbFormFeed), Asc(vbBack)
'> 2 13 10 9 True 0 0 11 12 8
WScript.Echo vbBinaryCompare, vbTextCompare, vbDatabaseCompare
'> 0 1 2
WScript.Echo vbUseSystemDayOfWeek, vbSunday, vbMonday, vbTuesday, vbWednesday, vbThursday, vbFriday, vbSaturday
'> 0 1 2 3 4 5 6 7
WScript.Echo vbUseSystem, vbFirstJan1, vbFirstFourDays, vbFirstFullWeek
'> 0 1 2 3
WScript.Echo vbGeneralDate, vbLongDate, vbShortDate, vbLongTime, vbShortTime, vbTrue, vbFalse, vbUseDefault
'> 0 1 2 3 4 -1 0 -2
WScript.Echo vbEmpty, vbNull, vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString, vbObject, vbError, vbBoolean, vbVariant, vbDataObject, vbByte, vbArray
'> 0 1 2 3 4 5 6 7 8 9 10 11 12 13 17 8192
WScript.Echo vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel, vbYesNo, vbRetryCancel, vbCritical, vbQuestion, vbExclamation, vbInformation
'> 0 1 2 3 4 5 16 32 48 64
WScript.Echo vbDefaultButton1, vbDefaultButton2, vbDefaultButton3, vbDefaultButton4, vbApplicationModal, vbSystemModal
'> 0 256 512 768 0 4096
WScript.Echo vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo
'> 1 2 3 4 5 6 7
WScript.Echo vbBlack, vbRed, vbGreen, vbYellow, vbBlue, vbMagenta, vbCyan, vbWhite, vbObjectError
'> 0 255 65280 65535 16711680 16711935 16776960 16777215 -2147221504
