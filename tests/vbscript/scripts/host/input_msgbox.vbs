'< Alice
name = InputBox("Your name?")
MsgBox "Hello " & name
'> Your name?
'> Hello Alice
r = MsgBox("Continue?", 4)
WScript.Echo r
'> Continue?
'> 6
x = InputBox("More?")
WScript.Echo "[" & x & "]"
'> More?
'> []
WScript.Echo ScriptEngine, ScriptEngineMajorVersion
'> VBScript 5
WScript.Quit 0
WScript.Echo "not reached"
