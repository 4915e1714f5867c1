' Text files in both formats: what is written is read back as it was, in the bytes the
' format stands for.
Set fso = CreateObject("Scripting.FileSystemObject")
Const ForReading = 1, ForWriting = 2, ForAppending = 8
Const TristateTrue = -1, TristateFalse = 0, TristateUseDefault = -2

Function ReadBack(path, format)
    Set f = fso.OpenTextFile(path, ForReading, False, format)
    ReadBack = f.ReadAll
    f.Close
End Function

' ASCII is the code page: characters 128 to 255 are one byte each.
high = ""
For i = 128 To 255
    high = high & Chr(i)
Next
Set f = fso.CreateTextFile("high.txt")
f.WriteLine high
f.Close
WScript.Echo fso.GetFile("high.txt").Size, ReadBack("high.txt", TristateFalse) = high & vbCrLf
'> 130 True

' Unicode is UTF-16LE after its byte order mark; a reader of either format finds the mark.
wide = "Omega " & ChrW(&H3A9) & " euro " & ChrW(&H20AC) & " " & high
Set f = fso.CreateTextFile("wide.txt", True, True)
f.Write wide
f.Close
WScript.Echo fso.GetFile("wide.txt").Size = 2 + 2 * Len(wide)
'> True
For Each format In Array(TristateTrue, TristateFalse, TristateUseDefault)
    If ReadBack("wide.txt", format) <> wide Then WScript.Echo "format " & format & " read otherwise"
Next
' The mark's first bytes as ASCII read it.
Set f = fso.OpenTextFile("marks.txt", ForWriting, True)
f.Write Chr(254) & Chr(255) & Chr(0) & "A" & Chr(0) & "B"
f.Close
WScript.Echo ReadBack("marks.txt", TristateFalse)
'> AB

' A character the code page lacks cannot go to an ASCII file; what was written stays.
Set f = fso.CreateTextFile("narrow.txt")
f.Write "kept"
On Error Resume Next
f.Write ChrW(&H3A9)
WScript.Echo Err.Number
'> 5
On Error GoTo 0
f.Close
WScript.Echo ReadBack("narrow.txt", TristateFalse)
'> kept

' CR LF and LF end lines alike; a last line may end at the end of the file; a lone CR is text.
Set f = fso.CreateTextFile("lines.txt")
f.Write "one" & vbLf & "two" & vbCrLf & "x" & vbCr & "y" & vbCrLf & vbLf & "last"
f.Close
Set f = fso.OpenTextFile("lines.txt")
Do Until f.AtEndOfStream
    n = f.Line
    s = f.ReadLine
    WScript.Echo n & ": [" & Replace(s, vbCr, "<CR>") & "]"
Loop
'> 1: [one]
'> 2: [two]
'> 3: [x<CR>y]
'> 4: []
'> 5: [last]
WScript.Echo f.AtEndOfLine, f.Line, f.Column
'> True 5 5
On Error Resume Next
f.ReadLine
WScript.Echo Err.Number, Err.Description
'> 62 Input past end of file
Err.Clear
f.Read 1
WScript.Echo Err.Number
'> 62
On Error GoTo 0
f.Close

' Read, Skip and SkipLine move Line and Column as the characters go by.
Set f = fso.OpenTextFile("lines.txt")
WScript.Echo f.Read(2), f.Column
'> on 3
WScript.Echo f.AtEndOfLine, f.Read(1), f.AtEndOfLine
'> False e True
f.Skip 1
WScript.Echo f.Line, f.Column
'> 2 1
f.SkipLine
f.SkipLine
WScript.Echo f.Line, f.Read(3) = vbLf & "la", f.Line, f.Column
'> 4 True 5 3
f.Close

' WriteLine ends lines with CR LF; Line and Column count what was written.
Set f = fso.CreateTextFile("written.txt")
f.Write "ab"
WScript.Echo f.Line, f.Column
'> 1 3
f.WriteLine "c"
f.WriteBlankLines 2
f.Write "d" & vbLf & "ef"
WScript.Echo f.Line, f.Column
'> 5 3
f.Close
WScript.Echo Replace(Replace(ReadBack("written.txt", 0), vbCr, "<CR>"), vbLf, "<LF>")
'> abc<CR><LF><CR><LF><CR><LF>d<LF>ef

' Appending adds to the end; a new Unicode file starts with its mark, an old one does not.
Set f = fso.OpenTextFile("written.txt", ForAppending)
f.Write "+"
f.Close
WScript.Echo Right(ReadBack("written.txt", 0), 3)
'> ef+
For i = 1 To 2
    Set f = fso.OpenTextFile("log.txt", ForAppending, True, TristateTrue)
    f.WriteLine "entry " & i
    f.Close
Next
WScript.Echo fso.GetFile("log.txt").Size, Replace(ReadBack("log.txt", TristateTrue), vbCrLf, "/")
'> 38 entry 1/entry 2/

' Writing from the start replaces the file when the stream closes: until then readers see the
' old text, and a file that could not be written is never left half done.
Set f = fso.OpenTextFile("written.txt", ForWriting)
f.Write "new"
WScript.Echo Left(ReadBack("written.txt", 0), 2)
'> ab
f.Close
WScript.Echo ReadBack("written.txt", 0)
'> new

' Letting go of a stream without Close keeps what it wrote.
Set f = fso.CreateTextFile("unclosed.txt")
f.Write "kept too"
Set f = Nothing
WScript.Echo ReadBack("unclosed.txt", 0)
'> kept too

' An empty file has nothing to read.
fso.CreateTextFile("empty.txt").Close
Set f = fso.OpenTextFile("empty.txt")
WScript.Echo f.AtEndOfStream, f.AtEndOfLine
'> True True
f.ReadAll
'! 62 146 0
