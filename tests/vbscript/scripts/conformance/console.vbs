' The console host's standard output stream.
WScript.StdOut.Write "a"
WScript.StdOut.WriteLine "b"
WScript.StdOut.WriteBlankLines 1
WScript.StdOut.WriteLine
WScript.StdErr.WriteLine "to standard error"
'> ab
'>
'>
