Set x = CreateObject("No.Such.Thing")
'! 429 1 0
