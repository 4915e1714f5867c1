-- The host object: a table with a method, as a Lua host would expose one.
function run()
    local host = { value = 0 }
    function host:add(n) self.value = self.value + n end
    for i = 1, 1000000 do
        host:add(1)
    end
    return host.value
end
