function run()
    local h, s = 0, 0
    for i = 1, 5000000 do
        h = (h * 31 + i) % 1000003
        s = (s + h * 3 + 7 - i % 7) % 1000000007
    end
    return h + s
end
