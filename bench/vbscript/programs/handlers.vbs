' Short handlers called over and over with a menu entry (MenuItem, a host object with the
' properties of a "Send To" entry), as a menu runs them each time it opens.
Sub OnUpdate(AItem)
    AItem.Enabled = Len(AItem.Caption) > 4
    AItem.Checked = Not AItem.Checked
    If AItem.InContextMenu Then AItem.Visible = True
End Sub
Sub OnExecute(AItem)
    AItem.Hint = "Send " & AItem.Caption
End Sub
count = 0
For i = 1 To 100000
    OnUpdate MenuItem
    OnExecute MenuItem
    If MenuItem.Checked Then count = count + 1
Next
Result = count + Len(MenuItem.Hint)
