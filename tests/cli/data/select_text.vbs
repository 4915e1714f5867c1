' Opens a document in Rivelin and selects "beta", so that "Send Selection" has something to send.
Set d = Documents.Add("Notes", "alpha beta")
d.SelStart = 6
d.SelLength = 4
