-- The effect nodes and interactive layers built and driven from scripts, touches replayed through the director's
-- input queue.
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$")

local function usePictures()
    CCFileUtils:sharedFileUtils():addSearchPath(here .. "/../data/nodes")
end

local function director() return CCDirector:sharedDirector() end

local function touch(phase, x, y)
    director():getTouchInput():queueTouchGL(phase, 0, x, y)
    t.frames(1)
end

local function tap(x, y)
    touch(kCCTouchBegan, x, y)
    touch(kCCTouchEnded, x, y)
end

-- A scene running with the given nodes in it.
local function stage(...)
    local scene = CCScene:create()
    for _, node in ipairs({...}) do scene:addChild(node) end
    director():runWithScene(scene)
    t.frames(1)
    return scene
end

-- Three menu items of 60 x 40 at x = 0, 80 and 160, each telling its tag to taps.
local function menuItems(taps)
    local items = CCArray:create()
    for i = 0, 2 do
        local item = CCMenuItem:create()
        item:setContentSize(CCSize(60, 40))
        item:setAnchorPoint(ccp(0, 0))
        item:setPosition(ccp(80 * i, 0))
        item:setTag(i)
        item:registerScriptTapHandler(function(it) taps[#taps + 1] = it:getTag() end)
        items:addObject(item)
    end
    return items
end

t.case("shattering pictures and their constants reach scripts", function()
    usePictures()
    t.assert_eq(SP_CRACK_LINE_NUMBER, 32)
    t.assert_eq(SP_CRACK_LAYER_NUMBER, 6)
    t.assert_near(SP_RADIUS_DEVIATE_RATE, 0.3, 1e-6)
    t.assert_near(SP_BROKEN_RATE_SEED, 0.4, 1e-6)
    t.assert_eq(SP_SHATTER_VERTEX_MAX, 1000)

    local source = CCSprite:create("quadrants.png")
    local pieces = QVShatteredSprite:create(source, 2, 2, 1.5, 0.1, true)
    t.assert_true(pieces ~= nil)
    t.assert_eq(QVShatteredSprite:create(source, 0, 2, 1, 0, false), nil)
    pieces:setcc_subShatterPercent(100)
    t.assert_eq(pieces:getcc_subShatterPercent(), 100)
    pieces:setcc_gravity(ccp(0, -0.5))
    t.assert_eq(pieces:getcc_gravity().y, -0.5)
    pieces:shadowedPieces()
    stage(pieces)
    t.frames(3)

    local glass = QVShatterSprite:createWithImageName("quadrants.png")
    t.assert_eq(glass:getImageName(), "quadrants.png")
    t.assert_eq(glass:generateValidDegree(190), -170)
    t.assert_true(glass:isRandBrokenForLayer(2))
    t.assert_false(glass:isRandBrokenForLayer(5))
    glass:generateShatterPointsAt(ccp(32, 32))
    glass:sortTriangles()
    director():getRunningScene():addChild(glass)
    t.frames(2)

    local triangle = QVShatterSpriteTriangle3D:new()
    triangle.v2.x = 4
    t.assert_eq(triangle.v2.x, 4)
    triangle:delete()
end)

t.case("a blade follows pushed points and fades once finished", function()
    t.assert_eq(QVBLADE_DISTANCE_TO_INTERPOLATE, 10)
    t.assert_eq(QVBLADE_USE_LAGRANGE, 1)
    t.assert_eq(QVBlade:create(1), nil)
    local blade = QVBlade:create(30)
    blade:setTexture(CCRenderTexture:create(4, 4):getSprite():getTexture())
    blade:setWidth(8)
    t.assert_eq(blade:getWidth(), 8)
    t.assert_eq(blade:getPointLimit(), 30)
    local scene = stage(blade)
    blade:push(ccp(0, 0))
    blade:push(ccp(35, 0))
    t.assert_eq(blade:getPath():count(), 5)
    blade:setAutoDim(false)
    t.assert_false(blade:getAutoDim())
    blade:finish()
    blade:dim(true)
    t.frames(6)
    t.assert_eq(scene:getChildrenCount(), 0)
end)

t.case("a radio menu chooses by replayed touches and a switch menu counts them", function()
    local taps = {}
    local radio = QVMenuRadio:createWithArray(menuItems(taps))
    radio:setPosition(ccp(0, 0))
    local first = tolua.cast(radio:getChildren():objectAtIndex(0), "CCMenuItem")
    radio:setSelectedItem(first)
    stage(radio)
    tap(100, 20)
    t.assert_list(taps, {1})
    t.assert_eq(radio:getSelectedItem():getTag(), 1)
    t.assert_eq(radio:getHighlightedItem(), nil)

    local switchTaps = {}
    local switch = QVMenuSwitch:createWithArray(menuItems(switchTaps))
    switch:setPosition(ccp(0, 100))
    director():getRunningScene():addChild(switch)
    t.frames(1)
    t.assert_eq(switch:getSelectedItem():getTag(), 0)
    t.assert_eq(switch.iCount, 0)
    local item = tolua.cast(switch:getChildren():objectAtIndex(2), "CCNode")
    local at = item:convertToWorldSpace(ccp(5, 5))
    tap(at.x, at.y)
    t.assert_eq(switch.iCount, 2)
    t.assert_list(switchTaps, {2})
end)

t.case("a rolling counter and a counting label reach their values", function()
    usePictures()
    t.assert_eq(RollNumStyleSameTime, 1)
    local holder = CCNode:create()
    stage(holder)
    local counter = QVRollNum:createWithProperties(holder, RollNumStyleNormal, "digit_strip.png", CCSize(8, 12))
    counter:setPosition(ccp(100, 100))
    counter:setNumber(305)
    t.assert_eq(counter:getNumber(), 305)
    t.assert_eq(holder:getChildrenCount(), 3)
    t.assert_eq(counter:getZOrder(), 128)
    t.frames(40)
    t.assert_true(counter:cleanup())
    t.assert_eq(holder:getChildrenCount(), 0)
    -- A counter made bare, without a parent, shows nothing and breaks nothing.
    local bare = QVRollNum:new()
    bare:setNumber(42)
    t.assert_eq(bare:getNumber(), 42)
    t.assert_true(bare:cleanup())
    bare:delete()

    local label = QVDynamicLabel:create("x", "", 20)
    t.assert_eq(label:getString(), "0")
    holder:addChild(label)
    label:setDynamicValue(7)
    t.frames(10)
    t.assert_eq(label:getString(), "7")
    t.assert_eq(label:getDynamicValue(), 7)

    local definition = ccFontDefinition:new()
    definition.m_fontSize = 18
    t.assert_true(QVDynamicLabel:createWithFontDefinition("y", definition) ~= nil)
    definition:delete()
end)

t.case("an outlined label is its text plus the stroke", function()
    local plain = CCLabelTTF:create("Score", "", 24)
    local outlined = QVStrokeLabelTTF:create("Score", "", 24, 2)
    t.assert_eq(outlined:getContentSize().width, math.floor(plain:getContentSize().width + 4))
    outlined:setString("More")
    outlined:setStrokeColor(ccc3(255, 0, 0))
    outlined:setColor(ccc3(0, 255, 0))
    outlined:setAnchorPoint(ccp(0, 0))
    t.assert_eq(outlined:getAnchorPoint().x, 0)
    t.assert_true(QVStrokeLabelTTF:create("a", "", 12) ~= nil)
    local styled = QVStrokeLabelTTF:create("b", "", 12, 1, ccc3(1, 2, 3), kCCTextAlignmentLeft,
                                           kCCVerticalTextAlignmentBottom)
    t.assert_true(styled ~= nil)
    t.assert_true(QVDynamicLabel:create("0", "", 12, CCSize(40, 20), kCCTextAlignmentRight,
                                        kCCVerticalTextAlignmentCenter) ~= nil)
end)

t.case("a no-touch layer blocks replayed taps and a guide lets them through its window", function()
    usePictures()
    local taps = {}
    local menu = QVMenuRadio:createWithArray(menuItems(taps))
    menu:setPosition(ccp(0, 0))
    local blocker = QVNoTouchLayer:create()
    local scene = stage(menu, blocker)
    tap(100, 20)
    t.assert_list(taps, {})
    scene:removeChild(blocker, true)
    t.frames(1)
    tap(100, 20)
    t.assert_list(taps, {1})

    local guide = HelpLayerRectangle:create("pointer.png", ccp(80, 0), CCRect(80, 0, 60, 40), 0)
    guide:setTouchPriority(kCCMenuHandlerPriority - 1)
    scene:addChild(guide)
    t.frames(1)
    tap(180, 20)
    t.assert_list(taps, {1})
    tap(100, 20)
    t.assert_list(taps, {1, 1})
    guide:refreshRect(ccp(160, 0), CCRect(0, 0, 40, 0), 0)
    t.assert_eq(guide:getGuideMsgByType(1), nil)
    local messages = CCDictionary:create()
    messages:setObject(CCString:create("tap here"), "1")
    guide:setGuideMessages(messages)
    t.assert_eq(tolua.cast(guide:getGuideMsgByType(1), "CCString"):getCString(), "tap here")
    guide:setGuideVisible(false)
    tap(20, 20)
    t.assert_list(taps, {1, 1, 0})
    t.assert_true(HelpLayerRoundness:create() ~= nil)
end)

t.case("spot lights, crevices and crops are made and set from scripts", function()
    local darkness = CCRenderTexture:create(128, 128)
    local light = QVSpotLight:create(darkness, 30, ccc4(0, 0, 0, 200))
    t.assert_eq(light.spotLightRadius, 30)
    t.assert_eq(light.renderColor.a, 200)
    t.assert_true(light.renderTexture == darkness)
    light.spotLightRadius = 40
    local spreading = QVSpotLight2:create(darkness, 20, ccc4(0, 0, 0, 255))
    spreading:setFinishedRadius(30)
    spreading:setFinishedDelta(5)
    local scene = stage(darkness, light, spreading)
    spreading:removeSelf()
    t.frames(4)
    -- The spreading light and the darkness are gone; the breathing light stays.
    t.assert_eq(scene:getChildrenCount(), 1)

    local crevice = QVCreviceLayer:createWithLineCount(12)
    crevice:recordCrevice(50, ccp(64, 64))
    t.assert_eq(crevice:getLineArr():count(), 12)
    scene:addChild(crevice)
    local crop = QVCropLayer:createWithCrop(1, 2, 3, 4)
    crop:setCropWidth(30)
    t.assert_eq(crop:getCropWidth(), 30)
    t.assert_eq(crop:getCropY(), 2)
    scene:addChild(crop)
    t.frames(2)
end)

t.case("polygon cut-outs, turned sprites and parallax offsets", function()
    usePictures()
    local uv = CCPointArray:create(4)
    for _, p in ipairs({{0, 0}, {1, 0}, {1, 1}, {0, 1}}) do uv:addControlPoint(ccp(p[1], p[2])) end
    local indices = CCArray:create()
    for _, i in ipairs({0, 1, 2, 0, 2, 3}) do indices:addObject(CCInteger:create(i)) end
    local poly = QVPolySprite:createWithPoly("quadrants.png", uv, indices)
    t.assert_true(poly ~= nil)
    indices:replaceObjectAtIndex(5, CCInteger:create(7))
    t.assert_eq(QVPolySprite:createWithPoly("quadrants.png", uv, indices), nil)

    local turned = QVSprite3DRotatable:create("quadrants.png")
    turned:rotateY(45)

    local parallax = CCParallaxNodeExtras:create()
    local child = CCNode:create()
    parallax:addChild(child, 0, ccp(0.5, 0.5), ccp(0, 0))
    parallax:increaseOffset(ccp(10, 0), child)
    parallax:increaseOffset(ccp(10, 0), child)
    stage(poly, turned, parallax)
    t.assert_eq(child:getPositionX(), 20)
end)

t.case("the showcase's effects screen: the guide lets only its button through, which shatters the picture", function()
    local showcase = here .. "/../../examples/showcase"
    package.path = showcase .. "/scripts/?.lua;" .. showcase .. "/framework/?.lua;" .. package.path
    CCFileUtils:sharedFileUtils():addSearchPath(showcase)
    local screen = require("screens.effects")
    local display = require("qv.display")
    local left = false
    display.show(screen.create(function() left = true end))
    t.frames(2)
    local parts = screen.parts
    t.assert_eq(parts.counter:getNumber(), 100)
    local size = director():getWinSize()
    -- The radio menu and the back square are under the guide's shade.
    tap(size.width * 0.75, size.height * 0.68 - 64)
    t.assert_eq(parts.radio:getSelectedItem():getTag(), 1)
    tap(30, size.height - 30)
    t.assert_false(left)
    -- The button in the window: the picture flies apart and the guide goes.
    local button = parts.guide:getGuideRect()
    tap(button.origin.x + button.size.width / 2, button.origin.y + button.size.height / 2)
    t.assert_eq(tolua.type(parts.picture()), "QVShatteredSprite")
    t.assert_false(parts.guide:isVisible())
    t.assert_eq(parts.counter:getNumber(), 105)
    tap(size.width * 0.75, size.height * 0.68 - 128)
    t.assert_eq(parts.counter:getNumber(), 105 + 3 * 37)
    -- A tap on the picture cracks it; a drag elsewhere draws a blade.
    tap(size.width * 0.25, size.height * 0.55)
    t.assert_eq(tolua.type(parts.picture()), "QVShatterSprite")
    touch(kCCTouchBegan, 600, 200)
    touch(kCCTouchMoved, 700, 240)
    touch(kCCTouchEnded, 700, 240)
    t.frames(30)
    tap(30, size.height - 30)
    t.assert_true(left)
end)
