function run()
    local d, count = {}, 0
    for i = 1, 100000 do
        d["k" .. i] = i
        count = count + 1
    end
    local total = 0
    for i = 1, 200000 do
        local v = d["k" .. i]
        if v ~= nil then total = total + v end
    end
    return total + count
end
