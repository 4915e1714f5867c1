Const K = 1
K = 2
'! 501 2 0
