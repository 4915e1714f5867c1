Set x = New Nowhere
'! 506 1 0
