-- The node, drawing and shader utilities from scripts.
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")
local disc = here .. "../data/utils/disc-16.png"
local pixels = here .. "../data/utils/pixels-3x2.png"

local RED = 0xFF0000FF

local function runningScene()
    local scene = CCScene:create()
    CCDirector:sharedDirector():runWithScene(scene)
    t.frames(1)
    return scene
end

-- A 16 x 16 disc sprite with its centre at (100, 100), inside a moved layer.
local function discOnStage()
    local scene = runningScene()
    local layer = CCLayer:create()
    layer:setPosition(ccp(40, 30))
    scene:addChild(layer)
    local sprite = CCSprite:create(disc)
    sprite:setPosition(ccp(60, 70))
    layer:addChild(sprite)
    return sprite, scene
end

t.case("the cached texture bind answers to both of its names", function()
    local sprite = CCSprite:create(disc)
    local short = GlUtils["cc" .. "BindTexture2D"]
    t.assert_eq(short, GlUtils.bindTexture2DCached)
    short(GlUtils, sprite:getTexture():getName())
    GlUtils:bindTexture2DCached(0)
end)

t.case("bit operations work on 32-bit words", function()
    local cases = {
        { "bitAnd", 6, 3, 2 }, { "bitOr", 6, 3, 7 }, { "bitNot", 0, nil, -1 },
        { "bitAnd", 0xFF000000, 0xFFFFFFFF, -16777216 }, { "bitAnd", 0xFF0000FF, 0xFF, 0xFF },
        { "bitAnd", 0x80000000, 0x80000000, -2147483648 }, { "bitOr", 0x7FFFFFFF, 0x80000000, -1 },
        { "bitAnd", -1, 0xFFFF, 0xFFFF }, { "bitAnd", 4294967296 + 5, 7, 5 }, { "bitNot", 0xFFFFFFFF, nil, 0 },
        { "bitNot", -2147483648, nil, 2147483647 }, { "bitAnd", 7.9, 3, 3 }, { "bitOr", 0 / 0, 1, 1 },
    }
    for _, case in ipairs(cases) do
        local result = case[3] and GlUtils[case[1]](GlUtils, case[2], case[3]) or GlUtils[case[1]](GlUtils, case[2])
        t.assert_eq(result, case[4], case[1] .. "(" .. tostring(case[2]) .. ", " .. tostring(case[3]) .. ")")
    end
end)

t.case("mutable textures are made, edited, applied and copied", function()
    local white = NodeUtils:createTexture2DMutable(CCSizeMake(2, 2), kCCTexture2DPixelFormat_RGBA8888)
    t.assert_eq(tolua.type(white), "QVTexture2DMutable")
    for x = 0, 1 do
        for y = 0, 1 do t.assert_eq(white:pixelAt(x, y), 0xFFFFFFFF) end
    end
    NodeUtils:setTexturePixelAt(white, ccp(1, 0), ccc4(255, 0, 0, 255))
    t.assert_eq(white:pixelAt(1, 0), RED)
    NodeUtils:applyTexture(white)
    -- The copy with pixels is a mutable texture of its own, reached through the declared base class.
    local copy = tolua.cast(NodeUtils:copyTextureMutable(white, true), "QVTexture2DMutable")
    t.assert_eq(copy:pixelAt(1, 0), RED)
    NodeUtils:setTexturePixelAt(copy, ccp(0, 0), ccc4(0, 0, 0, 0))
    t.assert_eq(white:pixelAt(0, 0), 0xFFFFFFFF)
    t.assert_eq(tolua.type(NodeUtils:copyTextureMutable(white, false)), "CCTexture2D")
    local picture = NodeUtils:createTexture2DMutable(pixels, kCCTexture2DPixelFormat_RGBA8888)
    t.assert_eq(picture:getPixelsWide(), 3)
    -- Refusals: no pixels, a format that keeps none, a picture that does not decode, no texture.
    t.assert_eq(NodeUtils:createTexture2DMutable(CCSizeMake(0, 2), kCCTexture2DPixelFormat_RGBA8888), nil)
    t.assert_eq(NodeUtils:createTexture2DMutable("no-such-picture.png", kCCTexture2DPixelFormat_RGBA8888), nil)
    t.assert_eq(NodeUtils:copyTextureMutable(nil, true), nil)
    NodeUtils:applyTexture(nil)
end)

t.case("alpha hit tests see the sprite's transparent corners", function()
    local sprite = discOnStage()
    sprite:setRotation(30)
    sprite:setScaleX(2)
    sprite:setScaleY(1.5)
    sprite:setAnchorPoint(ccp(0.25, 0.75))
    local position = sprite:getPosition()
    local centre = sprite:convertToWorldSpace(ccp(8, 8))
    local corner = sprite:convertToWorldSpace(ccp(0.5, 0.5))
    t.assert_false(NodeUtils:isTouchInAlpha(sprite, centre, false), "the opaque centre")
    t.assert_true(NodeUtils:isTouchInAlpha(sprite, corner, false), "the transparent corner")
    t.assert_false(NodeUtils:isTouchInAlpha(sprite, ccp(0, 0), false), "outside the box")
    t.assert_false(NodeUtils:isTouchInAlpha(sprite, ccp(0, 0), true))
    t.assert_eq(NodeUtils:getPixelColorAtNode(sprite, centre), RED)
    t.assert_eq(NodeUtils:getPixelColorAtNode(sprite, corner), 0)
    t.assert_eq(NodeUtils:getPixelColorAtNode(sprite, ccp(0, 0)), 0)

    t.assert_true(NodeUtils:isTouchInAlpha2(sprite, corner))
    t.assert_false(NodeUtils:isTouchInAlpha2(sprite, centre))
    t.assert_false(NodeUtils:isTouchInAlpha2(sprite, sprite:convertToWorldSpace(ccp(16.5, 8))), "past the far edge")
    t.assert_false(NodeUtils:isTouchInAlpha2(CCNode:create(), ccp(0, 0)), "a node without size")

    local after = sprite:getPosition()
    t.assert_list({ after.x, after.y, sprite:getRotation(), sprite:getScaleX(), sprite:getScaleY() },
                  { position.x, position.y, 30, 2, 1.5 }, "the node is put back")
    local anchor = sprite:getAnchorPoint()
    t.assert_list({ anchor.x, anchor.y }, { 0.25, 0.75 })
end)

t.case("the cascade box takes the children in", function()
    local sprite = discOnStage()
    local child = CCSprite:create(disc)
    child:setPosition(ccp(40, 8))
    sprite:addChild(child)
    local onChild = sprite:convertToWorldSpace(ccp(40, 8))
    t.assert_false(NodeUtils:isTouchInAlpha(sprite, onChild, false), "outside the sprite's own box")
    t.assert_false(NodeUtils:isTouchInAlpha(sprite, onChild, true), "the child's opaque centre")
    t.assert_true(NodeUtils:isTouchInAlpha(sprite, sprite:convertToWorldSpace(ccp(25, 8)), true), "between them")
end)

t.case("screen and picture pixels are read back", function()
    local scene = runningScene()
    local layer = CCLayerColor:create(ccc4(0, 0, 255, 255), 20, 20)
    layer:setPosition(ccp(50, 60))
    scene:addChild(layer)
    t.assert_eq(NodeUtils:getPixelColorAtScreenLocation(ccp(55, 65)), 0xFFFF0000)
    t.assert_eq(NodeUtils:getPixelColorAtScreenLocation(ccp(10, 10)), 0)
    local position = scene:getPosition()
    t.assert_list({ position.x, position.y }, { 0, 0 }, "the scene is put back")

    local image = CCImage:create()
    image:initWithImageFile(pixels)
    local cases = {
        { 0, 0, ImageUtils:getColor4B(image, 1, 1) }, { 2, 1, 0xFF808080 }, { 1.7, 0.2, 0xFF00FF00 },
        { 3, 0, 0 }, { 0, 2, 0 }, { -1, 0, 0 },
    }
    for _, case in ipairs(cases) do
        t.assert_eq(NodeUtils:getPixelColorAtImageLocation(pixels, ccp(case[1], case[2])), case[3],
                    case[1] .. "," .. case[2])
    end
    t.assert_eq(NodeUtils:getPixelColorAtImageLocation("no-such-picture.png", ccp(0, 0)), 0)
end)

t.case("touch priorities change only for nodes with a handler", function()
    local scene = runningScene()
    local layer = CCLayer:create()
    layer:setTouchEnabled(true)
    layer:setTouchPriority(-5)
    scene:addChild(layer)
    local plain = CCNode:create()
    scene:addChild(plain)
    t.assert_eq(NodeUtils:getTouchPriority(plain), 0)
    t.assert_false(NodeUtils:changeTouchPriority(plain, 3))
    t.assert_eq(NodeUtils:getTouchPriority(layer), -5)
    t.assert_true(NodeUtils:changeTouchPriority(layer, 7))
    t.assert_eq(NodeUtils:getTouchPriority(layer), 7)
    t.assert_true(NodeUtils:changeTouchPriority(layer, 7), "the same priority again")
end)

t.case("engine objects without script constructors are made", function()
    local batch = NodeUtils:createSpriteBatchNode()
    t.assert_true(NodeUtils:initSpriteBatchNode(batch, disc, 4))
    t.assert_false(NodeUtils:initSpriteBatchNode(NodeUtils:createSpriteBatchNode(), "no-such-picture.png", 4))
    t.assert_eq(tolua.type(NodeUtils:createScheduler()), "CCScheduler")
    local manager = NodeUtils:createActionManager()
    local sprite = CCSprite:create(disc)
    NodeUtils:setSpriteActionManager(sprite, manager)
    t.assert_eq(sprite:getActionManager(), manager)
    local texture = NodeUtils:createTexture2D()
    t.assert_eq(texture:getName(), 0)
    NodeUtils:setTextureAliasTexParameters(sprite:getTexture())
    t.assert_eq(tolua.type(NodeUtils:createClippingRound(10, ccp(5, 5))), "CCClippingNode")
end)

t.case("programs are built, cached and used from scripts", function()
    local vertex = "attribute vec4 a_position; uniform mat4 CC_MVPMatrix;" ..
                   "void main() { gl_Position = CC_MVPMatrix * a_position; }"
    local fragment = "uniform float u_level; void main() { gl_FragColor = vec4(u_level, 0.0, 0.0, 1.0); }"
    local program = GlUtils:createProgramBA(vertex, fragment)
    t.assert_true(program ~= nil)
    GlUtils:programAddAttribute(program, "a_position", kCCVertexAttrib_Position)
    t.assert_true(GlUtils:programLink(program))
    GlUtils:programUpdateUniforms(program)
    GlUtils:programUse(program)
    local location = GlUtils:programGetUniformLocationForName(program, "u_level")
    t.assert_true(location >= 0)
    t.assert_eq(GlUtils:getUniformLocation(GlUtils:programGetProgram(program), "u_level"), location)
    GlUtils:programSetUniformLocationWith1f(program, location, 0.5)
    t.assert_eq(GlUtils:programGetUniformLocationForName(program, "u_missing"), -1)

    ShaderUtils:addProgram(program, "script level")
    t.assert_eq(ShaderUtils:programForKey("script level"), program)
    t.assert_true(ShaderUtils:programForKey("ShaderPositionColor") ~= nil)
    t.assert_eq(ShaderUtils:programForKey("no such key"), nil)
    t.assert_eq(GlUtils:createProgramBA(vertex, "void main() { not glsl }"), nil)
    t.assert_eq(GlUtils:createProgram("no-such.vsh", "no-such.fsh"), nil)
    t.assert_false(GlUtils:programLink(nil))
end)

t.case("the drawing calls take lists of points", function()
    local node = CCNode:create()
    node:setShaderProgram(ShaderUtils:programForKey("ShaderPosition_uColor"))
    NodeUtils:drawSetup(node)
    GlUtils:drawColor4B(300, 128, -1, 255.9)
    GlUtils:pointSize(3)
    GlUtils:drawPoint(ccp(1, 1))
    GlUtils:drawLine(ccp(0, 0), ccp(5, 5))
    GlUtils:drawCircle(ccp(10, 10), 5, 0, 12, true)
    GlUtils:drawCircle(ccp(10, 10), 5, 0, 12, false, 2, 1)
    GlUtils:drawRect(ccp(0, 0), ccp(4, 4))
    GlUtils:drawSolidRect(ccp(0, 0), ccp(4, 4), ccc4f(1, 0, 0, 1))
    GlUtils:drawPoly({ ccp(0, 0), ccp(4, 0), ccp(4, 4) }, 3, true)
    GlUtils:drawPoly({ ccp(0, 0), ccp(4, 0) }, 1000, false)
    GlUtils:drawSolidPoly({ ccp(0, 0), ccp(4, 0), ccp(4, 4) }, 99, ccc4f(0, 1, 0, 1))
    GlUtils:drawQuadBezier(ccp(0, 0), ccp(5, 9), ccp(9, 0), 8)
    GlUtils:drawCubicBezier(ccp(0, 0), ccp(3, 9), ccp(6, -9), ccp(9, 0), 8)
    t.expect_error(function() GlUtils:drawPoly(ccp(0, 0), 1, true) end, "drawPoly")
    t.expect_error(function() GlUtils:drawSolidPoly({ ccp(0, 0), 5 }, 2, ccc4f(0, 1, 0, 1)) end, "drawSolidPoly")
    GlUtils:kmPushMatrix()
    GlUtils:kmPopMatrix()
    GlUtils:kmPopMatrix()  -- unbalanced: ignored, not fatal
    GlUtils:checkErrorDebug()
end)
