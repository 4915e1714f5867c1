local function fails() return "a" * 2 end

function run()
    local count = 0
    for _ = 1, 300000 do
        if not pcall(fails) then count = count + 1 end
    end
    return count
end
