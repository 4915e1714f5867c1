' For memory.sh: the bench's host objects written as script classes, so that the console host
' (which has neither) can run every program.
Class CounterObject
    Private total
    Sub Add(n) : total = total + n : End Sub
    Property Get Value : Value = total : End Property
End Class
Set Host = New CounterObject

Class MenuItemObject
    Public Caption, Hint, Checked, Enabled, Visible
    Property Get InContextMenu : InContextMenu = True : End Property
    Private Sub Class_Initialize
        Caption = "Entry" : Hint = "" : Checked = False : Enabled = True : Visible = True
    End Sub
End Class
Set MenuItem = New MenuItemObject
