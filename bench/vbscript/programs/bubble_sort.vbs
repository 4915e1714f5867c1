' Bubble sort of Longs in a module-level array.
n = 2000
ReDim a(n - 1)
seed = 12345
For i = 0 To n - 1
    seed = (seed * 1103 + 12345) Mod 65536
    a(i) = CLng(seed)
Next
For i = n - 1 To 1 Step -1
    For j = 0 To i - 1
        If a(j) > a(j + 1) Then
            t = a(j) : a(j) = a(j + 1) : a(j + 1) = t
        End If
    Next
Next
Result = a(0) + a(n - 1)
