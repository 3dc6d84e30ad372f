-- What scripts of the effect node collection rely on by name: constants, defaults, outlines and the laser's layout.
local t = require "qvtest"

local function useProjectResources()
    local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("^(.*)/[^/]*$")
    CCFileUtils:sharedFileUtils():addSearchPath(here .. "/../../../..")
end

local function make(class, ...)
    local object = class:new()
    t.assert_true(object:init(...), tolua.type(object))
    object:autorelease()
    return object
end

t.case("constants", function()
    local cases = {
        { "eTurnType_right", 0 }, { "eTurnType_left", 1 }, { "eTurnType_straightForward", 2 },
        { "eTurnType_straightBack", 3 }, { "eTurnType_unKnown", 4 },
        { "eState_well", 0 }, { "eState_crack", 1 }, { "eState_fallOff", 2 },
        { "eLeftSide", 0 }, { "eRightSide", 1 }, { "eOn", 2 },
    }
    for _, c in ipairs(cases) do t.assert_eq(ens[c[1]], c[2], c[1]) end
end)

t.case("outlines come as polygons", function()
    local square = ens.makeRegularPolygon(10, 4)
    t.assert_eq(square:getPointCount(), 4)
    local expected = { { 10, 0 }, { 0, 10 }, { -10, 0 }, { 0, -10 } }
    for i, e in ipairs(expected) do
        local p = square:getPoint(i - 1)
        t.assert_near(p.x, e[1], 1e-4, "regular " .. i)
        t.assert_near(p.y, e[2], 1e-4, "regular " .. i)
    end
    local rect = ens.makeRectPolygon(2, 1)
    local corners = { { -2, 1 }, { -2, -1 }, { 2, -1 }, { 2, 1 } }
    for i, e in ipairs(corners) do
        local p = rect:getPoint(i - 1)
        t.assert_eq(p.x, e[1], "rect " .. i)
        t.assert_eq(p.y, e[2], "rect " .. i)
    end
    t.assert_eq(rect:getPoint(4).x, 0)
    -- From (10, 0) to the circle of radius 5 about the origin: 30 degrees either side of the way to the centre.
    local tangents = ens.calculateTangentPointsOfPointToCircle(ccp(0, 0), 5, ccp(10, 0))
    t.assert_eq(tangents:getPointCount(), 2)
    t.assert_near(tangents:getPoint(0).x, 2.5, 1e-4)
    t.assert_near(tangents:getPoint(0).y, -4.3301270, 1e-4)
    t.assert_near(tangents:getPoint(1).y, 4.3301270, 1e-4)
    t.assert_eq(ens.calculateTangentPointsOfPointToCircle(ccp(0, 0), 5, ccp(1, 0)):getPointCount(), 0)
end)

t.case("defaults of new objects", function()
    useProjectResources()
    local terrain = ens.CtinyWingsTerrainSprite:new_local()
    local tail = ens.CtailSprite:new_local()
    local glass = ens.CbreakSprite:new_local()
    local bolt = ens.lightningBolt.ClightningBoltSprite:new_local()
    local half = ens.ChalfLaser:new_local()
    local root = ens.C2DSoftShadowRoot:new_local()
    local mapped = make(ens.CnormalMappedSprite, "res/plg/en/i/normalMapped.png", "res/plg/en/i/normalMapped.png")
    local cases = {
        { "terrain non-linear factor", terrain:getTexNonlinearFactor(), 0.7 },
        { "terrain ribbon rotation", terrain:getRibbonRotation(), 75 },
        { "terrain ribbon repeat", terrain:getRibbonRepeat(), 7.5 },
        { "terrain width", terrain:getWidth(), 0 },
        { "terrain control points", terrain:getInsertControlPointCount(), 4 },
        { "trail minimum distance", tail:getMinDis(), 14 },
        { "break maximum side", glass:getGridSideLenMax(), 80 },
        { "break minimum side", glass:getGridSideLenMin(), 10 },
        { "break state", glass:getState(), ens.eState_well },
        { "bolt offset factor", bolt.m_k, 0.13 },
        { "bolt segment limit", bolt.m_segLenMin, 14 },
        { "bolt branch regeneration", bolt.m_kBranchReGenerate, 0.5 },
        { "bolt branch length", bolt.m_kBranchLen, 1.2 },
        { "laser highlight", half.m_highlight, 1 },
        { "laser time", half.m_time, 0 },
        { "laser PorN", half.m_PorN, 1 },
        { "laser noise scale", half.m_noiseScale, 1 },
        { "shadow darkness", root:getShadowDarkness(), 0.5 },
        { "material diffuse", mapped:getMaterial().m_diffuse.r, 1 },
        { "material ambient", mapped:getMaterial().m_ambient.g, 0.5 },
        { "light diffuse", mapped:getLightSprite():getDiffuse().b, 1 },
        { "light z", mapped:getLightSprite():getZ(), 0 },
    }
    for _, c in ipairs(cases) do t.assert_near(c[2], c[3], 1e-6, c[1]) end
    local light = make(ens.normalMapped.ClightSprite)
    t.assert_near(light:getContentSize().width, mapped:getLightSprite():getContentSize().width, 1e-6)
    t.assert_false(tail:getIsShowWire())
    t.assert_true(tail:getIsEmpty())
    local obj = make(ens.C2DSoftShadowObj, ens.makeRectPolygon(10, 10))
    t.assert_eq(obj.m_rayLen, 1500)
end)

t.case("the laser's four halves", function()
    useProjectResources()
    local laser = make(ens.Claser)
    laser:setStart(ccp(0, 0))
    laser:setEnd(ccp(0, 100))
    local cases = {
        { laser.m_halfLaser1, 1, 1.3, 0, 1.6, 2.2 },
        { laser.m_halfLaser2, -1, 1.3, 0, 1.6, 2.2 },
        { laser.m_slimHalfLaser1, 1, 0.4, 0.5, 2.5, 1.5 },
        { laser.m_slimHalfLaser2, -1, 0.4, 0.5, 2.5, 1.5 },
    }
    for i, c in ipairs(cases) do
        local h = c[1]
        t.assert_true(h.m_program ~= nil and h.m_maskTex ~= nil and h.m_maskTex2 ~= nil, i)
        t.assert_true(h.m_noiseTex ~= nil and h.m_noiseTex2 ~= nil, i)
        t.assert_eq(h.m_PorN, c[2], i)
        t.assert_near(h:getScaleY(), c[3], 1e-6, i)
        t.assert_near(h.m_kLightColor, c[4], 1e-6, i)
        t.assert_near(h.m_kGlowColor, c[5], 1e-6, i)
        t.assert_near(h.m_noiseScale, c[6], 1e-6, i)
        t.assert_near(h:getRotation(), 270, 1e-3, i)
        t.assert_near(h:getPositionY(), 50, 1e-4, i)
        t.assert_near(h:getScaleX() * h:getContentSize().width, 100, 1e-3, i)
    end
end)

t.case("sizes fixed by the grids", function()
    useProjectResources()
    local reference = CCSprite:create("res/plg/en/i/normalMapped.png")
    local size = reference:getContentSize()
    local ghost = make(ens.CghostSprite, reference, 16, 0.5)
    t.assert_near(ghost:getContentSize().width, size.width + 96, 1e-4)
    t.assert_near(ghost:getContentSize().height, size.height + 96, 1e-4)
    t.assert_near(ghost:getDownSample(), 0.5, 1e-6)
    local ghost2 = make(ens.CghostSprite, "res/plg/en/i/normalMapped.png")
    t.assert_near(ghost2:getContentSize().width, size.width + 96, 1e-4)
end)

t.case("break sprite delays under both names", function()
    useProjectResources()
    local glass = make(ens.CbreakSprite, "res/plg/en/i/normalMapped.png")
    local size = glass:getContentSize()
    glass:doCrack(ccp(size.width / 2, size.height / 2))
    t.assert_eq(glass:getState(), ens.eState_crack)
    glass:generateDelayTimeForTris(0.5, 2)
    glass:generateDelayTimes(0.5, 2)
    glass:reSet()
    t.assert_eq(glass:getState(), ens.eState_well)
end)

t.case("what setters and init store reads back", function()
    useProjectResources()
    local s = CCScene:create()
    CCDirector:sharedDirector():runWithScene(s)
    local terrain = make(ens.CtinyWingsTerrainSprite, 300, 120, 6)
    t.assert_eq(terrain:getWidth(), 300)
    t.assert_eq(terrain:getHeight(), 120)
    t.assert_eq(terrain:getInsertControlPointCount(), 6)
    terrain:reGenerateShape(3)
    t.assert_eq(terrain:getInsertControlPointCount(), 3)
    local ripple = make(ens.CrippleSprite, "res/plg/en/i/normalMapped.png", 10)
    t.assert_eq(ripple:getGridSideLen(), 10)
    local light = make(ens.ClightNode, 25)
    t.assert_eq(light:getR(), 25)
    local root = make(ens.C2DSoftShadowRoot)
    t.assert_true(root:getShadowRT() ~= nil)
    local ghost = make(ens.CghostSprite, "res/plg/en/i/normalMapped.png")
    t.assert_true(ghost:getRefSprite() ~= nil)
    local bolt = make(ens.ClightningBoltNode, ccp(10, 20), ccp(210, 20))
    t.assert_eq(bolt:getStart().x, 10)
    t.assert_eq(bolt:getEnd().x, 210)
    bolt:setStartAndEnd(ccp(0, 0), ccp(0, 50))
    t.assert_eq(bolt:getEnd().y, 50)
    local sprite = make(ens.lightningBolt.ClightningBoltSprite)
    sprite:setStartAndEnd(ccp(0, 0), ccp(200, 0))
    t.assert_eq(sprite:getNGeneration(), 4)
    local tail = make(ens.CtailSprite, "res/plg/en/i/lightingSeg.png")
    s:addChild(tail)
    tail:setPosition(ccp(5, 5))
    tail:update(0)
    t.assert_false(tail:getIsEmpty())
    tail:clear()
    t.assert_true(tail:getIsEmpty())
    local flash = ens.lightningBolt.CflashAction:create(-1, 0.3)
    s:addChild(bolt)
    bolt:runAction(flash)
    t.frames(3)
    t.assert_false(flash:isDone())
end)

t.case("records are made with new", function()
    local cell = ens.Cij:new_local()
    cell.m_i = 3
    t.assert_eq(cell.m_i + cell.m_j, 3)
    local material = ens.Cmaterial:new_local()
    t.assert_near(material.m_ambient.r, 0.5, 1e-6)
    local foot = ens.CfootPrint:new_local()
    t.assert_eq(foot.m_opacity, 10)
    local quad = ens.CIDquad:new_local()
    t.assert_false(quad.m_isRemoved)
    local tri = ens.Ctri:new_local()
    tri:setPositions(ccp(1, 2), ccp(3, 4), ccp(5, 6))
    t.assert_eq(tri.m_pos[2].x, 5) -- generated array fields count from 0
    t.assert_eq(tri.m_vy, 0)
    local edge = ens.Cedge:new_local()
    edge.m_end = ccp(7, 8)
    t.assert_eq(edge.m_end.y, 8)
    t.assert_false(ens.CPointType:new_local().m_isLeftUmbraPoint)
    t.assert_false(ens.Cquad:new_local().m_isTriangle)
end)
