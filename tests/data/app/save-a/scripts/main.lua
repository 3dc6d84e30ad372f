-- Reports who stored the user default "owner" last and where the save folder is, then claims it without flush():
-- the player flushes the user defaults when the game ends.
local store = CCUserDefault:sharedUserDefault()
print("save-a: owner was '" .. store:getStringForKey("owner") .. "' in " .. CCFileUtils:sharedFileUtils():getWritablePath())
store:setStringForKey("owner", "save-a")
os.exit(0)
