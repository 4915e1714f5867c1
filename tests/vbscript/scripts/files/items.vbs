' File and Folder objects, and the Files and SubFolders collections.
Set fso = CreateObject("Scripting.FileSystemObject")
Set top = fso.CreateFolder("top")
WScript.Echo TypeName(top), top.Name, top.Path = fso.GetAbsolutePathName("top"), top.Attributes
'> Folder top True 16
Set f = top.CreateTextFile("b.txt")
f.Write "12345"
f.Close
top.CreateTextFile(".hidden").Close
top.SubFolders.Add "sub"
fso.CreateTextFile("top\sub\a.txt").Close

Set file = fso.GetFile("top\b.txt")
WScript.Echo TypeName(file), file.Name, file.Size, file.Attributes, file.ParentFolder.Name, file = file.Path
'> File b.txt 5 0 top True
WScript.Echo Abs(DateDiff("s", file.DateLastModified, Now)) < 60, _
             Abs(DateDiff("s", file.DateCreated, Now)) < 60, VarType(file.DateLastAccessed)
'> True True 7
WScript.Echo file.Type <> "", file.Drive.Path = fso.GetDriveName(file.Path)
'> True True
WScript.Echo fso.GetFile("top\.hidden").Attributes
'> 2

' Read-only is the owner's write permission, and the only attribute that changes.
file.Attributes = 1
WScript.Echo file.Attributes
'> 1
file.Attributes = 0
WScript.Echo file.Attributes
'> 0

' The collections list hidden entries too, in name order.
WScript.Echo TypeName(top.Files), top.Files.Count, TypeName(top.SubFolders), top.SubFolders.Count
'> Files 2 Folders 1
For Each f In top.Files
    WScript.Echo f.Name
Next
'> .hidden
'> b.txt
For Each d In top.SubFolders
    WScript.Echo d.Name, d.Files.Count, d.Files("a.txt").Name, d.ParentFolder.Name
Next
'> sub 1 a.txt top
WScript.Echo top.Files.Item("b.txt").Size, top.SubFolders("sub").IsRootFolder, top.Size
'> 5 False 5

' Name renames; Copy, Move and Delete work on the item, which follows a move.
file.Name = "c.txt"
WScript.Echo file.Name, fso.FileExists("top\b.txt"), fso.FileExists("top\c.txt")
'> c.txt False True
file.Copy "top\sub\"
file.Copy "copy.txt"
WScript.Echo fso.FileExists("top\sub\c.txt"), fso.GetFile("copy.txt").Size
'> True 5
file.Move "moved.txt"
WScript.Echo file.Name, file.ParentFolder.Name = fso.GetFolder(".").Name, fso.FileExists("top\c.txt")
'> moved.txt True False
Set s = file.OpenAsTextStream(8)
s.Write "6"
s.Close
WScript.Echo file.OpenAsTextStream().ReadAll
'> 123456
file.Delete
WScript.Echo fso.FileExists("moved.txt")
'> False
On Error Resume Next
x = file.Size
WScript.Echo Err.Number
'> 53
On Error GoTo 0

Set sub1 = top.SubFolders("sub")
sub1.Copy "copied"
sub1.Move "top2"
WScript.Echo sub1.Name, fso.FolderExists("top\sub"), fso.FileExists("copied\a.txt"), sub1.Files.Count
'> top2 False True 2
sub1.Delete
top.Delete
WScript.Echo fso.FolderExists("top2"), fso.FolderExists("top")
'> False False

' The special folders: Windows, System and Temporary.
WScript.Echo fso.GetSpecialFolder(0).Path, fso.GetSpecialFolder(1).Path, _
             fso.GetSpecialFolder(2).Path = fso.GetFolder(".").Path
'> /usr/share /usr/bin True

' Drives are the mounted volumes, named by mount point.
Set root = fso.GetDrive("/")
WScript.Echo root.Path, "[" & root.DriveLetter & "]", root.IsReady, root.TotalSize > 0, _
             root.FreeSpace >= 0, root.FileSystem <> "", root.RootFolder.IsRootFolder
'> / [] True True True True True
WScript.Echo fso.DriveExists("/"), fso.Drives.Count > 0, fso.GetFolder("/").IsRootFolder
'> True True True
For Each d In fso.Drives
    If Not fso.DriveExists(d.Path) Then WScript.Echo d.Path & " listed but not found"
Next
