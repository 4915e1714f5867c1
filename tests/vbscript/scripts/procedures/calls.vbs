Function Add(a, b)
    Add = a + b
End Function
WScript.Echo Add(2, 3)
'> 5
Function Fact(n)
    If n <= 1 Then
        Fact = 1
    Else
        Fact = n * Fact(n - 1)
    End If
End Function
WScript.Echo Fact(10)
'> 3628800
Sub Swap(a, b)
    Dim t
    t = a : a = b : b = t
End Sub
x = 1 : y = 2
Swap x, y
WScript.Echo x, y
'> 2 1
Dim arr(1)
arr(0) = "p" : arr(1) = "q"
Swap arr(0), arr(1)
WScript.Echo arr(0), arr(1)
'> q p
Sub KeepCopy(ByVal v)
    v = "changed"
End Sub
s = "orig"
KeepCopy s
WScript.Echo s
'> orig
Function Early(n)
    Early = "start"
    If n > 0 Then Exit Function
    Early = "end"
End Function
WScript.Echo Early(1), Early(0)
'> start end
Function NoValue()
End Function
WScript.Echo "[" & NoValue() & "]"
'> []
Sub Outer()
    Inner
End Sub
Sub Inner()
    WScript.Echo "inner"
End Sub
Outer
'> inner
Function Counter()
    count = count + 1
    Counter = count
End Function
WScript.Echo Counter(), Counter()
'> 1 1
total = 10
Sub AddToTotal(n)
    total = total + n
End Sub
AddToTotal 5
WScript.Echo total
'> 15
Set r = GetRef("Add")
WScript.Echo r(20, 22)
'> 42
WScript.Echo Eval("Add(1, 1) * 10")
'> 20
Sub UseExecute()
    Dim local
    local = 1
    Execute "local = local + 41"
    WScript.Echo local
End Sub
UseExecute
'> 42
ExecuteGlobal "Function Later(): Later = ""later"": End Function"
WScript.Echo Later()
'> later
