function run()
    local d, count = {}, 0
    for i = 1, 100000 do
        local k = "k" .. i
        if d[k] == nil then d[k] = i; count = count + 1 end
    end
    for i = 1, 200000 do
        local k = "k" .. (i % 100000 + 1)
        d[k] = d[k] + 1
    end
    local total = 0
    for k in pairs(d) do
        total = total + d[k]
    end
    return total + count
end
