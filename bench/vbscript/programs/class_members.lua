local Vec = {}
Vec.__index = Vec
function Vec.new() return setmetatable({x = 0, y = 0}, Vec) end
function Vec:getX() return self.x end
function Vec:setX(v) self.x = v end
function Vec:getY() return self.y end
function Vec:setY(v) self.y = v end
function Vec:dot(other) return self.x * other:getX() + self.y * other:getY() end

function run()
    local n = 1000
    local items = {}
    for i = 0, n - 1 do
        items[i] = Vec.new()
        items[i]:setX(i % 17)
        items[i]:setY(i % 23)
    end
    local total = 0
    for _ = 1, 200 do
        for i = 0, n - 2 do
            local v = items[i]
            v:setX((v:getX() + 1) % 50)
            total = total + v:dot(items[i + 1])
        end
    end
    return total
end
