' The environment, folders, messages, and what has no meaning here.
Set sh = CreateObject("WScript.Shell")
Set fso = CreateObject("Scripting.FileSystemObject")
home = fso.GetFolder(".").Path

' Environment("PROCESS"): read, write, Remove, For Each as NAME=value; programs see changes.
Set env = sh.Environment("PROCESS")
WScript.Echo TypeName(env), env("HOME") = home, env("Home") = home, "[" & env("RV_NOT_SET") & "]"
'> IWshEnvironment True True []
env("RV_COLOUR") = "blue"
WScript.Echo env("RV_COLOUR"), sh.Environment("process").Item("RV_COLOUR"), env.Count > 1
'> blue blue True
found = False
For Each entry In env
    If entry = "RV_COLOUR=blue" Then found = True
Next
WScript.Echo found, sh.Exec("printenv RV_COLOUR").StdOut.ReadLine
'> True blue
env.Remove "RV_COLOUR"
WScript.Echo "[" & env("RV_COLOUR") & "]", sh.Exec("printenv RV_COLOUR").StdOut.AtEndOfStream
'> [] True

' ExpandEnvironmentStrings: the Windows names that mean something here, names in any case,
' and names that are not set, kept as written.
user = sh.Exec("id -un").StdOut.ReadLine
rows = Array( _
    Array("%HOME%", home), _
    Array("%home%/x", home & "/x"), _
    Array("%USERPROFILE%", home), _
    Array("%TEMP%|%TMP%", home & "|" & home), _
    Array("%RV_NOT_SET% and %HOME%", "%RV_NOT_SET% and " & home), _
    Array("100% sure", "100% sure"), _
    Array("%%", "%%"))
For Each r In rows
    got = sh.ExpandEnvironmentStrings(r(0))
    If got <> r(1) Then WScript.Echo r(0) & " gave " & got
Next
WScript.Echo sh.ExpandEnvironmentStrings("%USERNAME%") = user Or env("USER") = ""
'> True

' CurrentDirectory follows the script; a folder that is not there is error 76.
fso.CreateFolder "work"
sh.CurrentDirectory = "work"
WScript.Echo sh.CurrentDirectory = home & "/work", fso.GetAbsolutePathName("x") = home & "/work/x"
'> True True
sh.CurrentDirectory = ".."
On Error Resume Next
sh.CurrentDirectory = "C:\Windows"
WScript.Echo Err.Number, sh.CurrentDirectory = home
'> 76 True
On Error GoTo 0

' SpecialFolders through the desktop's standard places (here under the scratch home).
WScript.Echo sh.SpecialFolders("MyDocuments") = home & "/Documents", _
             sh.SpecialFolders("desktop") = home & "/Desktop", _
             sh.SpecialFolders("Templates") = home & "/Templates", _
             "[" & sh.SpecialFolders("NetHood") & "]", "[" & sh.SpecialFolders("Nonsense") & "]"
'> True True True [] []

' Popup shows as MsgBox does.
WScript.Echo sh.Popup("Carry on?", 5, "Question", 4)
'> Carry on?
'> 6

' The registry, shortcut files and other programs' windows are not here.
Sub Expect(statement)
    On Error Resume Next
    Execute statement
    WScript.Echo Err.Number & " " & Err.Description
End Sub
Expect "sh.RegRead ""HKCU\Software\x"""
'> 445 RegRead is not available: this system has no registry
Expect "sh.RegWrite ""HKCU\Software\x"", 1"
'> 445 RegWrite is not available: this system has no registry
Expect "sh.RegDelete ""HKCU\Software\x"""
'> 445 RegDelete is not available: this system has no registry
Expect "Set l = sh.CreateShortcut(""x.lnk"")"
'> 445 CreateShortcut is not available: this system has no shortcut (.lnk) files
Expect "sh.SendKeys ""{ENTER}"""
'> 445 SendKeys is not available: scripts cannot reach other programs' windows on this system
Expect "sh.AppActivate ""Notepad"""
'> 445 AppActivate is not available: scripts cannot reach other programs' windows on this system
Expect "sh.Environment ""NEIGHBOURS"""
'> 5 Invalid procedure call or argument
