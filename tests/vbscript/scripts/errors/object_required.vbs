Dim o
  o.Go
'! 424 2 2
