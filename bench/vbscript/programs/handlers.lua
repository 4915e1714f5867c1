-- The host object as a Lua host would expose one: properties reached through __index and
-- __newindex that look the name up in tables of getters and setters.
local function newMenuItem()
    local state = { caption = "Entry", hint = "", checked = false, enabled = true,
                    visible = true, inContextMenu = true }
    local get = {
        Caption = function() return state.caption end,
        Hint = function() return state.hint end,
        Checked = function() return state.checked end,
        Enabled = function() return state.enabled end,
        Visible = function() return state.visible end,
        InContextMenu = function() return state.inContextMenu end,
    }
    local set = {
        Caption = function(v) state.caption = v end,
        Hint = function(v) state.hint = v end,
        Checked = function(v) state.checked = v end,
        Enabled = function(v) state.enabled = v end,
        Visible = function(v) state.visible = v end,
    }
    return setmetatable({}, {
        __index = function(_, name) return get[name]() end,
        __newindex = function(_, name, v) set[name](v) end,
    })
end

local function onUpdate(item)
    item.Enabled = #item.Caption > 4
    item.Checked = not item.Checked
    if item.InContextMenu then item.Visible = true end
end

local function onExecute(item)
    item.Hint = "Send " .. item.Caption
end

function run()
    local menuItem, count = newMenuItem(), 0
    for i = 1, 100000 do
        onUpdate(menuItem)
        onExecute(menuItem)
        if menuItem.Checked then count = count + 1 end
    end
    return count + #menuItem.Hint
end
