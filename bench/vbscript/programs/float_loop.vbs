' Escape-time counts over a grid (a Mandelbrot set): Doubles multiplied, added and compared in
' a Do While left by Exit Do, with Integer and Long counters, all at module level.
total = 0
For row = 0 To 159
    y0 = row * 0.0125 - 1.0
    For col = 0 To 239
        x0 = col * 0.0125 - 2.0
        x = 0.0 : y = 0.0 : n = 0
        Do While n < 60
            xx = x * x : yy = y * y
            If xx + yy > 4.0 Then Exit Do
            y = 2.0 * x * y + y0
            x = xx - yy + x0
            n = n + 1
        Loop
        total = total + n
    Next
Next
Result = total
