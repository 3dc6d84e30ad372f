-- Reports who stored the user default "owner" last and where the save folder is, then claims it.
local store = CCUserDefault:sharedUserDefault()
print("save-b: owner was '" .. store:getStringForKey("owner") .. "' in " .. CCFileUtils:sharedFileUtils():getWritablePath())
store:setStringForKey("owner", "save-b")
store:flush()
os.exit(0)
