Sub Greet(who)
	WScript.Echo "Hello"
End Sub
Greet "you"
