local function split(s, sep)
    local parts, start = {}, 1
    while true do
        local at = string.find(s, sep, start, true)
        if not at then break end
        parts[#parts + 1] = string.sub(s, start, at - 1)
        start = at + #sep
    end
    parts[#parts + 1] = string.sub(s, start)
    return parts
end

function run()
    local words = {}
    for i = 0, 4999 do
        words[i + 1] = "word" .. (i % 97)
    end
    local total = 0
    for _ = 1, 150 do
        local s = table.concat(words, " ")
        s = string.gsub(s, "word1", "WORD1")
        local parts = split(s, " ")
        total = total + #parts
        local p = 1
        while true do
            p = string.find(s, "word42", p, true)
            if not p then break end
            total = total + 1
            p = p + 1
        end
        total = total + #string.upper(s) + #string.sub(s, 100, 100 + 20000 - 1)
    end
    return total
end
