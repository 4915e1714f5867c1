' Run by `rvplg vbs --rivelin`: Rivelin's members are global names.
Set d = Documents.Add("Notes", "alpha beta")
d.SelStart = 6
d.SelLength = 4
WScript.Echo "Sent " & Rivelin.Send("Mail", ActiveDocument.SelText) & ": " & Rivelin.Documents(1).SelText
Quit
