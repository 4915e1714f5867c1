function run()
    local total = 0
    for row = 0, 159 do
        local y0 = row * 0.0125 - 1.0
        for col = 0, 239 do
            local x0 = col * 0.0125 - 2.0
            local x, y, n = 0.0, 0.0, 0
            while n < 60 do
                local xx, yy = x * x, y * y
                if xx + yy > 4.0 then break end
                y = 2.0 * x * y + y0
                x = xx - yy + x0
                n = n + 1
            end
            total = total + n
        end
    end
    return total
end
