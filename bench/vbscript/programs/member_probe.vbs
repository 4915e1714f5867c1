' Probing an object for a member it lacks, and a variable for an object it does not hold, under
' On Error Resume Next: errors 438 and 424 taken over and over.
Set d = CreateObject("Scripting.Dictionary")
Set none = Nothing
On Error Resume Next
count = 0
For i = 1 To 150000
    x = d.Missing
    If Err.Number = 438 Then count = count + 1
    Err.Clear
    x = none.Value
    If Err.Number = 424 Then count = count + 1
    Err.Clear
Next
Result = count
