' Each failing call and its error. A drive letter or a network name names nothing here:
' error 76, never a file somewhere else.
Set fso = CreateObject("Scripting.FileSystemObject")
fso.CreateFolder "folder"
fso.CreateTextFile("file.txt").Close
fso.CreateTextFile("locked.txt").Close
fso.GetFile("locked.txt").Attributes = 1

Sub Expect(number, statement)
    On Error Resume Next
    Execute statement
    If Err.Number <> number Then WScript.Echo statement & " gave " & Err.Number & " " & Err.Description
End Sub

Expect 76, "fso.CreateTextFile ""C:\Temp\x.txt"""
Expect 76, "fso.OpenTextFile ""C:\Temp\x.txt"", 2, True"
Expect 76, "fso.CreateFolder ""D:\new"""
Expect 76, "fso.GetFile ""C:\file.txt"""
Expect 76, "fso.CopyFile ""file.txt"", ""C:\file.txt"""
Expect 76, "fso.GetAbsolutePathName ""C:\x"""
Expect 76, "fso.CreateTextFile ""\\server\share\x.txt"""
Expect 76, "fso.CreateTextFile ""missing\x.txt"""
Expect 76, "fso.CreateFolder ""missing\sub"""
Expect 76, "fso.GetFolder ""missing"""
Expect 76, "fso.DeleteFolder ""missing"""
Expect 76, "fso.CopyFile ""file.txt"", ""missing\"""
Expect 53, "fso.GetFile ""missing.txt"""
Expect 53, "fso.GetFile ""folder"""
Expect 53, "fso.OpenTextFile ""missing.txt"""
Expect 53, "fso.OpenTextFile ""missing.txt"", 8"
Expect 53, "fso.DeleteFile ""missing.txt"""
Expect 53, "fso.DeleteFile ""*.none"""
Expect 53, "fso.CopyFile ""missing.txt"", ""copy.txt"""
Expect 53, "fso.MoveFile ""missing.txt"", ""moved.txt"""
Expect 58, "fso.CreateFolder ""folder"""
Expect 58, "fso.CreateFolder ""file.txt"""
Expect 58, "fso.CreateTextFile ""file.txt"", False"
Expect 58, "fso.CopyFile ""file.txt"", ""locked.txt"", False"
Expect 58, "fso.MoveFile ""file.txt"", ""locked.txt"""
Expect 58, "fso.MoveFolder ""folder"", ""file.txt"""
Expect 70, "fso.CreateTextFile ""locked.txt"""
Expect 70, "fso.OpenTextFile ""locked.txt"", 2"
Expect 70, "fso.OpenTextFile ""locked.txt"", 8"
Expect 70, "fso.CopyFile ""file.txt"", ""locked.txt"""
Expect 70, "fso.DeleteFile ""locked.txt"""
Expect 70, "fso.CreateTextFile ""folder"""
Expect 70, "fso.OpenTextFile ""folder"""
Expect 70, "fso.DeleteFolder ""/"""
Expect 5, "fso.OpenTextFile ""file.txt"", 3"
Expect 5, "fso.OpenTextFile ""file.txt"", 1, False, 1"
Expect 5, "fso.GetSpecialFolder 3"
Expect 5, "fso.GetFile """""
Expect 5, "fso.CopyFolder ""folder"", ""folder\inside"""
Expect 5, "fso.CreateTextFile(""file.txt"").Read -1"
Expect 54, "fso.CreateTextFile(""file.txt"").ReadLine"
Expect 54, "fso.OpenTextFile(""file.txt"").Write ""x"""
Expect 68, "fso.GetDrive ""C:"""
Expect 450, "fso.CopyFile ""file.txt"""

' Asking never fails: a path that names nothing here exists as nothing.
WScript.Echo fso.FileExists("C:\file.txt"), fso.FolderExists("\\server\share"), _
             fso.DriveExists("C:"), fso.FileExists(""), fso.FileExists("folder"), _
             fso.FolderExists("file.txt"), fso.FileExists("file.txt"), fso.FolderExists("folder")
'> False False False False False False True True

' A read-only file goes only by force; a folder holding one likewise, whole or not at all.
fso.CopyFile "locked.txt", "folder\"
WScript.Echo fso.GetFile("folder\locked.txt").Attributes And 1
'> 1
Expect 70, "fso.DeleteFolder ""folder"""
WScript.Echo fso.FileExists("folder\locked.txt")
'> True
fso.DeleteFolder "folder", True
fso.DeleteFile "locked.txt", True
WScript.Echo fso.FolderExists("folder"), fso.FileExists("locked.txt")
'> False False

' The error's own text reaches the script.
On Error Resume Next
fso.OpenTextFile "nowhere\x.txt"
WScript.Echo Err.Number, Err.Description
'> 76 Path not found
