' Run and Exec start programs without a shell, the command split as Windows splits it.
Set sh = CreateObject("WScript.Shell")

WScript.Echo sh.Run("sh -c ""exit 7""", 0, True), sh.Run("true"), sh.Run("sh -c ""exit 2""", 1, False)
'> 7 0 0

' A program that writes to both streams and exits with 3.
Set p = sh.Exec("sh -c ""echo out; echo err >&2; exit 3""")
WScript.Echo TypeName(p), p.ProcessID > 0
'> IWshExec True
WScript.Echo p.StdErr.ReadLine, p.StdOut.ReadAll = "out" & vbLf, p.StdOut.AtEndOfStream
'> err True True
Do While p.Status = 0
    WScript.Sleep 10
Loop
WScript.Echo p.Status, p.ExitCode
'> 1 3

' What the script writes to StdIn the program reads.
Set p = sh.Exec("cat")
p.StdIn.WriteLine "hello"
p.StdIn.Write "world"
p.StdIn.Close
WScript.Echo p.StdOut.ReadLine, p.StdOut.ReadLine, p.StdOut.AtEndOfStream
'> hello world True

' Terminate ends a program that would run on.
Set p = sh.Exec("sleep 30")
WScript.Echo p.Status
'> 0
p.Terminate
WScript.Echo p.Status
'> 1

' Command lines: quotes group, "" is a quote inside quotes, backslashes count only before a
' quote; the program's own name keeps its backslashes.
rows = Array( _
    Array("a ""b c"" d", "[a][b c][d]"), _
    Array("""a\""b""", "[a""b]"), _
    Array("a\\""b c""", "[a\b c]"), _
    Array("a\b\\c", "[a\b\\c]"), _
    Array("""say """"hi""""""", "[say ""hi""]"), _
    Array("x """" y", "[x][][y]"), _
    Array("  spaced   out  ", "[spaced][out]"))
For Each r In rows
    got = sh.Exec("printf ""[%s]"" " & r(0)).StdOut.ReadAll
    If got <> r(1) Then WScript.Echo r(0) & " gave " & got
Next

' %NAME% in the command is expanded first.
Set env = sh.Environment("PROCESS")
env("RV_GREETING") = "hi there"
WScript.Echo sh.Exec("printf ""[%s]"" %RV_GREETING%").StdOut.ReadAll
'> [hi][there]

' What is not here fails and says why.
Sub Expect(command)
    On Error Resume Next
    sh.Run command, 0, True
    WScript.Echo Err.Number, Err.Description
End Sub
Expect "no-such-program-here --flag"
'> -2147024894 The system cannot find the file specified.
Expect "C:\Windows\notepad.exe"
'> -2147024894 The system cannot find the file specified.
Expect "cmd /c dir"
'> -2147024894 The command interpreter (cmd, %COMSPEC%) is not available on this system: name the program itself
Expect "%COMSPEC% /c dir"
'> -2147024894 The command interpreter (cmd, %COMSPEC%) is not available on this system: name the program itself
sh.Exec "no-such-program-here"
'! -2147024894 70 0
