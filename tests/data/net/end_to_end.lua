-- Builds a signed request with NetWriter, sends it with the engine's HTTP request object, and reads every field of
-- the answer back with NetReader. The test sets SERVER_URL and then waits for `finished`.
finished = false
got = {}

local writer = NetWriter:getInstance()
writer:setUrl(SERVER_URL)
writer:setCounter(3)
writer:setSessionID("session-1")
writer:setActionId(1001)
writer:setServerId(2)
writer:writeInt32("level", 12)
writer:writeString("name", "a b&c")
writer:writeInt64("uid", INT64:new(1234567890123))
local url = writer:createPostData()

local request = CCHttpRequest:create()
request:setUrl(url)
request:setTag("end to end")
request:registerScriptHandler(function(done)
    got.code = done:getResponseCode()
    local reader = NetReader:getInstance()
    got.pushed = reader:pushNetDataStream(done)
    got.result = reader:getResult()
    got.rmId = reader:getRmId()
    got.errMsg = reader:getErrMsg()
    got.actionID = reader:getActionID()
    got.stime = reader:getStime()
    if got.result == 0 then
        got.player = reader:readBegin()
        got.level = reader:readInt()
        got.name = reader:readSTRING()
        got.typed = reader:readBEGIN()
        got.byte = reader:readBYTE()
        got.char = reader:readCHAR()
        got.word = reader:readWORD()
        got.short = reader:readSHORT()
        got.dword = reader:readDWORD()
        got.int = reader:readINT()
        got.int64 = reader:readINT64():str()
        got.float = reader:readFloat()
        got.double = reader:readDouble()
        reader:readEND()
        got.uid = reader:readSTRING()
        reader:readEnd()  -- skips the field this script does not know
        got.empty = reader:readBegin()
        reader:readEnd()
        got.last = reader:readInt()
        got.ready = reader:StatusIsReady()
        got.afterEnd = reader:readInt()
    end
    finished = true
end)
got.sent = CCHttpClient:getInstance():send(request)
