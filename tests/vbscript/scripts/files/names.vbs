' The name functions read the text alone; both / and \ separate folders.
Set fso = CreateObject("Scripting.FileSystemObject")

' path, GetFileName, GetBaseName, GetExtensionName, GetParentFolderName
rows = Array( _
    Array("/usr/lib/x.tar.gz", "x.tar.gz", "x.tar", "gz", "/usr/lib"), _
    Array("C:\Temp\report.txt", "report.txt", "report", "txt", "C:\Temp"), _
    Array("folder\sub\", "sub", "sub", "", "folder"), _
    Array("/", "", "", "", ""), _
    Array("name", "name", "name", "", ""), _
    Array(".profile", ".profile", "", "profile", ""), _
    Array("/top", "top", "top", "", "/"), _
    Array("a//b", "b", "b", "", "a"))
For Each r In rows
    got = Array(r(0), fso.GetFileName(r(0)), fso.GetBaseName(r(0)), _
                fso.GetExtensionName(r(0)), fso.GetParentFolderName(r(0)))
    If Join(got, "|") <> Join(r, "|") Then WScript.Echo "want " & Join(r, "|") & ", got " & Join(got, "|")
Next

' folder, name, BuildPath
rows = Array( _
    Array("dir", "f.txt", "dir/f.txt"), _
    Array("dir/", "f.txt", "dir/f.txt"), _
    Array("dir\", "f.txt", "dir\f.txt"), _
    Array("", "f.txt", "f.txt"), _
    Array("/", "etc", "/etc"))
For Each r In rows
    got = fso.BuildPath(r(0), r(1))
    If got <> r(2) Then WScript.Echo "BuildPath(" & r(0) & ", " & r(1) & ") = " & got
Next

here = fso.GetAbsolutePathName(".")
WScript.Echo fso.GetAbsolutePathName("a\b\..\c") = here & "/a/c"
'> True
WScript.Echo fso.GetAbsolutePathName("") = here, fso.GetAbsolutePathName("/x/./y/") = "/x/y"
'> True True
WScript.Echo Left(fso.GetDriveName(here), 1), "[" & fso.GetDriveName("relative\path") & "]"
'> / []
Set re = New RegExp
re.Pattern = "^rad[0-9A-F]{5}\.tmp$"
WScript.Echo re.Test(fso.GetTempName), re.Test(fso.GetTempName)
'> True True
