' RegExp: properties, Test, Execute with its Match objects, Replace tokens.
Set re = New RegExp
WScript.Echo "[" & re.Pattern & "]", re.IgnoreCase, re.Global, re.Multiline
'> [] False False False
re.Pattern = "(\w+)@(\w+)\.com"
WScript.Echo re.Test("mail bob@example.com now"), re.Test("nothing here")
'> True False
Set matches = re.Execute("bob@example.com, ann@test.com")
WScript.Echo matches.Count, matches(0).Value, matches(0).FirstIndex, matches(0).Length
'> 1 bob@example.com 0 15
re.Global = True
Set matches = re.Execute("bob@example.com, ann@test.com")
WScript.Echo matches.Count, matches.Item(1), matches(1).FirstIndex, matches(1).SubMatches.Count, matches(1).SubMatches(0), matches(1).SubMatches(1)
'> 2 ann@test.com 17 2 ann test
For Each m In matches
    WScript.Echo m.FirstIndex & ":" & m
Next
'> 0:bob@example.com
'> 17:ann@test.com
For Each s In matches(0).SubMatches
    WScript.Echo s
Next
'> bob
'> example
WScript.Echo re.Replace("bob@example.com, ann@test.com", "$2/$1")
'> example/bob, test/ann
re.Pattern = "o"
WScript.Echo re.Replace("foo", "[$&]"), re.Replace("foo", "$$"), re.Replace("abc", "x"), re.Replace("foo", "<$`|$'>")
'> f[o][o] f$$ abc f<f|o><fo|>
re.Global = False
WScript.Echo re.Replace("foo", "0")
'> f0o
WScript.Echo re.Replace("foo", True), re.Replace("foo", 6)
'> f-1o f6o
re.Pattern = "^b"
WScript.Echo re.Test("a" & vbLf & "b")
'> False
re.Multiline = True
WScript.Echo re.Test("a" & vbLf & "b")
'> True
re.Pattern = "ABC"
WScript.Echo re.Test("xabcx")
'> False
re.IgnoreCase = True
WScript.Echo re.Test("xabcx")
'> True
re.Pattern = "(a)|(b)"
Set m = re.Execute("b")(0)
WScript.Echo IsEmpty(m.SubMatches(0)), m.SubMatches(1)
'> True b
re.Pattern = "x*"
re.Global = True
WScript.Echo re.Replace("abc", "-"), re.Execute("abc").Count
'> -a-b-c- 4
Set re2 = CreateObject("VBScript.RegExp")
re2.Pattern = "\d{2,3}"
re2.Global = True
WScript.Echo re2.Replace("1 12 1234", "#")
'> 1 # #4
On Error Resume Next
re2.Pattern = "(a"
x = re2.Test("a")
WScript.Echo Err.Number, Err.Description
'> 5020 Expected ')' in regular expression
Err.Clear
re2.Pattern = "[a"
x = re2.Test("a")
WScript.Echo Err.Number
'> 5019
Err.Clear
re2.Pattern = "*a"
x = re2.Execute("a")
WScript.Echo Err.Number
'> 5018
Err.Clear
re2.Pattern = "[z-a]"
x = re2.Replace("a", "b")
WScript.Echo Err.Number
'> 5021
Err.Clear
x = matches(5)
WScript.Echo Err.Number
'> 5
On Error GoTo 0
re2.Pattern = "a)"
WScript.Echo re2.Test("a")
'! 5017 86 0
