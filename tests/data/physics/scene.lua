-- A small physics scene: a ground, three crates from the shape file dropped onto it, a per-pair handler that counts
-- landings, and a touch handler that drags the crate under the finger with a mouse joint.
local engine = GB2Engine:sharedInstance()
engine:setHandleMode(GB2HandleMode_Default)
assert(GB2ShapeCache:sharedGB2ShapeCache():addShapesWithFile(shapeFile))

local ground = GB2Node:createWithStaticBody(nil, nil)
ground:setName("Ground")
ground:addBoxFrom(b2Vec2(8, -0.5), b2Vec2(16, 0))

crates = {}
for i = 1, 3 do
    local crate = GB2Node:createWithDynamicBody("crate", nil)
    crate:setName("Crate")
    crate:setObjTag(i)
    crate:setPhysicsPosition(b2Vec2(i * 4, 1.2))
    crates[i] = crate
end

landings = {0, 0, 0}
crates[1]:registerScriptHandlerContact(GB2Event_ContactBegin, "Ground", function(crate, other, collision)
    assert(other:getName() == "Ground" and collision:getContact() ~= nil)
    landings[crate:getObjTag()] = landings[crate:getObjTag()] + 1
end)

local drag = nil
engine:registerScriptHandlerTouch(function(phase, x, y)
    local ratio = engine:getPtmRatio()
    local point = b2Vec2(x / ratio, y / ratio)
    if phase == "began" then
        for _, crate in ipairs(crates) do
            local centre = crate:worldCenter()
            if math.abs(centre.x - point.x) < 1 and math.abs(centre.y - point.y) < 1 then
                local def = b2MouseJointDef:new_local()
                def.bodyA = ground:getBody()
                def.bodyB = crate:getBody()
                def.target = point
                def.maxForce = 1000 * crate:mass()
                def.stiffness, def.damping = b2LinearStiffness(0, 0, 5, 0.7, def.bodyA, def.bodyB)
                drag = tolua.cast(engine:getWorld():CreateJoint(def), "b2MouseJoint")
                dragged = crate:getObjTag()
                return 1
            end
        end
        return 0
    elseif phase == "moved" and drag then
        drag:SetTarget(point)
    elseif drag then
        engine:getWorld():DestroyJoint(drag)
        drag = nil
    end
    return 1
end)
