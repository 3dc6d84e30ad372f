-- Started from a relative project folder, the startup file and the script search paths must still be absolute:
-- prints them and exits with 0 when they are, 4 when one is not.
print("paths-project: startup " .. tostring(__LUA_STARTUP_FILE__))
local relative = __LUA_STARTUP_FILE__:sub(1, 1) ~= "/"
for entry in package.path:gmatch("[^;]+") do
    if entry:find("paths-project", 1, true) then
        print("paths-project: search " .. entry)
        relative = relative or entry:sub(1, 1) ~= "/"
    end
end
os.exit(relative and 4 or 0)
