' The console host's standard streams are TextStream objects.
'< first line
'< second
WScript.Echo TypeName(WScript.StdIn), TypeName(WScript.StdOut), TypeName(WScript.StdErr)
'> TextStream TextStream TextStream
WScript.StdOut.Write "a"
WScript.StdOut.WriteLine "b"
WScript.StdOut.WriteBlankLines 1
'> ab
'>
WScript.Echo WScript.StdIn.ReadLine, WScript.StdIn.Line
'> first line 2
WScript.Echo WScript.StdIn.Read(3), WScript.StdIn.Column
'> sec 4
WScript.Echo WScript.StdIn.ReadLine, WScript.StdIn.AtEndOfStream
'> ond True
On Error Resume Next
WScript.StdOut.ReadLine
WScript.Echo Err.Number
'> 54
Err.Clear
WScript.StdIn.Write "x"
WScript.Echo Err.Number
'> 54
On Error GoTo 0
WScript.StdIn.ReadLine
'! 62 26 0
