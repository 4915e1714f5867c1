Set d = CreateObject("Scripting.Dictionary")
For i = 1 To 100000
    d.Add "k" & i, i
Next
total = 0
For i = 1 To 200000
    If d.Exists("k" & i) Then total = total + d.Item("k" & i)
Next
Result = total + d.Count
