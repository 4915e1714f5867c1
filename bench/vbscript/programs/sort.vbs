Sub QuickSort(a, lo, hi)
    Dim i, j, pivot, t
    i = lo : j = hi
    pivot = a((lo + hi) \ 2)
    Do While i <= j
        Do While a(i) < pivot : i = i + 1 : Loop
        Do While a(j) > pivot : j = j - 1 : Loop
        If i <= j Then
            t = a(i) : a(i) = a(j) : a(j) = t
            i = i + 1 : j = j - 1
        End If
    Loop
    If lo < j Then QuickSort a, lo, j
    If i < hi Then QuickSort a, i, hi
End Sub
n = 200000
ReDim data(n - 1)
seed = 12345
For k = 0 To n - 1
    seed = (seed * 1103 + 12345) Mod 65536
    data(k) = seed
Next
QuickSort data, 0, n - 1
Result = data(0) + data(n - 1)
