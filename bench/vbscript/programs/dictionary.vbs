' Keys built by &: Exists and Add, the default member read and written, For Each over Keys.
Set d = CreateObject("Scripting.Dictionary")
For i = 1 To 100000
    k = "k" & i
    If Not d.Exists(k) Then d.Add k, i
Next
For i = 1 To 200000
    k = "k" & (i Mod 100000 + 1)
    d(k) = d(k) + 1
Next
total = 0
For Each k In d.Keys
    total = total + d(k)
Next
Result = total + d.Count
