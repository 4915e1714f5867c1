' Copying, moving and deleting, with wildcards in the last part of the source.
Set fso = CreateObject("Scripting.FileSystemObject")

Sub Make(path, text)
    Set f = fso.CreateTextFile(path)
    f.Write text
    f.Close
End Sub

Function Names(folder)
    Names = ""
    For Each f In fso.GetFolder(folder).Files
        Names = Names & f.Name & " "
    Next
    For Each d In fso.GetFolder(folder).SubFolders
        Names = Names & d.Name & "/ "
    Next
    Names = Trim(Names)
End Function

fso.CreateFolder "src"
fso.CreateFolder "src\deep"
Make "src\a.txt", "a"
Make "src\b.txt", "b"
Make "src\c.log", "c"
Make "src\noext", "n"
Make "src\deep\d.txt", "d"
fso.CreateFolder "out"

' CopyFile: * and ? match in the last part; *.* is every name; the destination is a folder.
fso.CopyFile "src\*.txt", "out"
WScript.Echo Names("out")
'> a.txt b.txt
fso.CopyFile "src/?.log", "out/"
fso.CopyFile "src\*.*", "out"
WScript.Echo Names("out")
'> a.txt b.txt c.log noext
' Overwrite is the default; without it an existing file is error 58 and stays.
Make "src\a.txt", "new a"
fso.CopyFile "src\a.txt", "out\a.txt"
WScript.Echo fso.OpenTextFile("out\a.txt").ReadAll
'> new a
On Error Resume Next
Make "src\a.txt", "newer a"
fso.CopyFile "src\a.txt", "out\", False
WScript.Echo Err.Number, fso.OpenTextFile("out\a.txt").ReadAll
'> 58 new a
Err.Clear
fso.CopyFile "src\a.txt", "out"
WScript.Echo Err.Number
'> 70
On Error GoTo 0

' CopyFolder copies the whole tree, into a new folder or over an existing one.
fso.CopyFolder "src", "copy"
WScript.Echo Names("copy"), Names("copy\deep")
'> a.txt b.txt c.log noext deep/ d.txt
fso.CopyFolder "src", "out\"
WScript.Echo Names("out\src")
'> a.txt b.txt c.log noext deep/
Make "src\deep\e.txt", "e"
fso.CopyFolder "s*", "copy\"
WScript.Echo Names("copy\src\deep")
'> d.txt e.txt

' MoveFile and MoveFolder: into a folder with a trailing separator, never over a file.
fso.MoveFile "out\*.txt", "src\deep\"
WScript.Echo Names("out"), Names("src\deep")
'> c.log noext src/ a.txt b.txt d.txt e.txt
fso.MoveFile "out\c.log", "out\renamed.log"
fso.MoveFolder "copy", "moved"
fso.MoveFolder "moved\src", "out\again"
WScript.Echo fso.FolderExists("copy"), Names("moved")
'> False a.txt b.txt c.log noext deep/
WScript.Echo Names("out")
'> noext renamed.log again/ src/
On Error Resume Next
fso.MoveFolder "moved", "out\src"
WScript.Echo Err.Number
'> 58
Err.Clear
fso.MoveFolder "moved", "moved\inside"
WScript.Echo Err.Number
'> 5
On Error GoTo 0

' DeleteFile and DeleteFolder with wildcards; DeleteFile leaves folders, DeleteFolder files.
fso.DeleteFile "src\deep\*.txt"
fso.DeleteFolder "out\s*"
WScript.Echo "[" & Names("src\deep") & "]", Names("out")
'> [] noext renamed.log again/
' As in the shell, a wildcard takes a name that starts with a dot only when it does too.
Make "out\.keep", "k"
fso.DeleteFile "out\*"
WScript.Echo Names("out")
'> .keep again/
fso.DeleteFile "out\.k*"
WScript.Echo Names("out")
'> again/
fso.DeleteFolder "*"
WScript.Echo fso.FolderExists("out"), fso.FolderExists("src"), fso.FolderExists("moved")
'> False False False
