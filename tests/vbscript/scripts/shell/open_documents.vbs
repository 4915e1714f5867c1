' A command that names a document or a web address opens it with the desktop's default
' application (xdg-open), here a stand-in that notes what it was given.
Set sh = CreateObject("WScript.Shell")
Set fso = CreateObject("Scripting.FileSystemObject")
Set f = fso.CreateTextFile("xdg-open")
f.Write "#!/bin/sh" & vbLf & "echo ""$@"" >> opened.txt" & vbLf
f.Close
sh.Run "chmod +x xdg-open", 0, True
Set env = sh.Environment("PROCESS")
env("PATH") = fso.GetAbsolutePathName(".") & ":" & env("PATH")
fso.CreateTextFile("my notes.txt").Close

WScript.Echo sh.Run("https://example.org/?q=1", 1, True), sh.Run("mailto:someone@example.org", 1, True)
'> 0 0
sh.Run """my notes.txt""", 1, True
WScript.Echo Replace(fso.OpenTextFile("opened.txt").ReadAll, fso.GetAbsolutePathName("."), "HERE")
'> https://example.org/?q=1
'> mailto:someone@example.org
'> HERE/my notes.txt
'>
' Neither a program nor a document: "my" alone names nothing.
sh.Run "my", 1, True
'! -2147024894 22 0
