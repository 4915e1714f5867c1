' Host is an object of the host application (a counter with Add and Value).
For i = 1 To 1000000
    Host.Add 1
Next
Result = Host.Value
