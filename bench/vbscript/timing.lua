-- lua5.4 timing.lua PROGRAM.lua: the best CPU milliseconds of five calls of its run(), the
-- least disturbed by other work on the machine.
dofile(arg[1])
local best, result = math.huge, nil
for _ = 1, 5 do
    local start = os.clock()
    result = run()
    best = math.min(best, os.clock() - start)
end
print(string.format("%.1f %s", best * 1000, tostring(result)))
