WScript.Echo "never runs"
x = (1 + 2
'! 1006 2 10
