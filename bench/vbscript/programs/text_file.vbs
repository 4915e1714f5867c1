' Reads a 10 MB text file line by line and writes every line to a copy (the file is named by
' the environment variable RV_BENCH_TEXT).
Set fso = CreateObject("Scripting.FileSystemObject")
path = CreateObject("WScript.Shell").ExpandEnvironmentStrings("%RV_BENCH_TEXT%")
Set source = fso.OpenTextFile(path)
Set copy = fso.CreateTextFile(path & ".copy")
n = 0
Do Until source.AtEndOfStream
    copy.WriteLine source.ReadLine
    n = n + 1
Loop
source.Close
copy.Close
Result = n
