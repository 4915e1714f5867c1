-- Repeated `..` on a growing string is quadratic in Lua; its idiom is a buffer table.
function run()
    local parts = {}
    for i = 1, 300000 do
        parts[#parts + 1] = "ab" .. (i % 10)
    end
    return #table.concat(parts)
end
