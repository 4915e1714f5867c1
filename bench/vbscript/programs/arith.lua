function run()
    local x, y = 0, 0
    for i = 1, 3000000 do
        x = (x + i * 7) % 1000003
        y = y + (i // 3) - (i % 5)
    end
    return x + y
end
