Set d = CreateObject("Scripting.Dictionary")
For i = 1 To 100000
    d.Add "k" & i, i
Next
total = 0
For i = 1 To 200000
    k = "k" & i
    If d.Exists(k) Then total = total + d.Item(k)
Next
Result = total + d.Count
