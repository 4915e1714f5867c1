function run()
    local path = os.getenv("RV_BENCH_TEXT")
    local copy = assert(io.open(path .. ".copy", "w"))
    local n = 0
    for line in io.lines(path) do
        copy:write(line, "\n")
        n = n + 1
    end
    copy:close()
    return n
end
