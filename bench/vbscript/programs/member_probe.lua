local d, none = {}, nil
local function missing() return d.Missing() end
local function value() return none.Value end

function run()
    local count = 0
    for _ = 1, 150000 do
        if not pcall(missing) then count = count + 1 end
        if not pcall(value) then count = count + 1 end
    end
    return count
end
