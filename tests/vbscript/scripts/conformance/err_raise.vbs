' Err.Raise: a system HRESULT becomes the run-time error it stands for, and what Raise
' leaves out stays as the last error set it until Err.Clear.
On Error Resume Next
Err.Raise &h8007000E&
WScript.Echo Err.Number, Err.Source, Err.Description
'> 7 Microsoft VBScript runtime error Out of memory
Err.Clear
Err.Raise &h80070057&
WScript.Echo Err.Number, Err.Description
'> 5 Invalid procedure call or argument
Err.Raise 1, "mine", "words"
Err.Raise 5
WScript.Echo Err.Number, Err.Source, Err.Description
'> 5 mine words
Err.Clear
Err.Raise 1, "test"
WScript.Echo Err.Number, Err.Source, Err.Description
'> 1 test Unknown runtime error
Err.Raise &h800A00AA&
WScript.Echo Err.Number
'> 170
' A run-time error fills Err with the standard words and source, without the name an
' error report adds, and drops the help file and context of an earlier Raise.
Err.Raise 1, "src", "desc", "help.chm", 7
Err.NoSuchMember
WScript.Echo Err.Number, Err.Source, Err.Description, "[" & Err.HelpFile & "]", Err.HelpContext
'> 438 Microsoft VBScript runtime error Object doesn't support this property or method [] 0
Err.Clear
x = Mid("abc", 0)
WScript.Echo Err.Number, Err.Source, Err.Description
'> 5 Microsoft VBScript runtime error Invalid procedure call or argument
