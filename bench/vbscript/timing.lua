-- lua5.4 timing.lua PROGRAM.lua: the mean milliseconds of three calls of its run().
dofile(arg[1])
local runs, total, result = 3, 0, nil
for _ = 1, runs do
    local start = os.clock()
    result = run()
    total = total + (os.clock() - start)
end
print(string.format("%.1f %s", total / runs * 1000, tostring(result)))
