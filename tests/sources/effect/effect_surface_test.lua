-- What game scripts call on the effect classes: the defaults they read, the forms and results of the calls.
local t = require "qvtest"

local fixture = require "effect_fixture"
local picture, withResources = fixture.picture, fixture.withResources

t.case("each filter starts with its parameters' defaults and takes its setter", function()
    withResources(function()
        local cases = {
            {QVSpriteBrightness, {brightness = 1}, {0.5}, {brightness = 0.5}},
            {QVSpriteContrast, {contrast = 1}, {2}, {contrast = 2}},
            {QVSpriteExposure, {exposure = 1}, {0.25}, {exposure = 0.25}},
            {QVSpriteHue, {hue = 1}, {0.3}, {hue = 0.3}},
            {QVSpriteSaturation, {saturation = 1}, {0}, {saturation = 0}},
            {QVSpriteRGB, {red = 1, green = 1, blue = 1}, {0.1, 0.2, 0.3}, {red = 0.1, green = 0.2, blue = 0.3}},
            {QVSpriteVignette, {vignetteStart = 1, vignetteEnd = 1}, {0.3, 0.6}, {vignetteStart = 0.3, vignetteEnd = 0.6}},
            {QVSpriteThreshold, {threshold = 0.8}},
            {QVSpriteNostalgia, {intensity = 0}},
            {QVSpriteBulge, {radius = 0.5, bulgeScale = 0.5}},
            {QVSpritePinch, {radius = 0.5, pinchScale = -0.6}},
            {QVSpriteSphereRefraction, {radius = 0.3, aspectRatio = 0.89, refractiveIndex = 0.51}},
            {QVSpriteSwirl, {radius = 0.1, angle = 0.9}},
        }
        for _, case in ipairs(cases) do
            local class, defaults, args, after = case[1], case[2], case[3], case[4]
            local sprite = class:create(picture)
            t.assert_true(sprite ~= nil)
            t.assert_true(sprite.m_pShaderProgram ~= nil)
            for name, value in pairs(defaults) do t.assert_near(sprite[name], value, 1e-6, name) end
            if args then
                sprite:configFilter(unpack(args))
                for name, value in pairs(after) do t.assert_near(sprite[name], value, 1e-6, name) end
            end
        end
        local centres = {
            {QVSpriteBulge, {0.4, 0.3}}, {QVSpritePinch, {0.5, 0.5}}, {QVSpriteSphereRefraction, {0.5, 0.5}},
            {QVSpriteStretch, {0.5, 0.5}}, {QVSpriteSwirl, {0.4, 0.3}},
        }
        for _, case in ipairs(centres) do
            local centre = case[1]:create(picture).center
            t.assert_near(centre.x, case[2][1], 1e-6)
            t.assert_near(centre.y, case[2][2], 1e-6)
        end
        for _, class in ipairs({QVSpriteEmboos, QVSpriteInkwell, QVSpriteToaster}) do
            t.assert_true(class:create(picture).m_pShaderProgram ~= nil)
        end
        -- Uniform locations the shipped shaders declare.
        local pinch = QVSpritePinch:create(picture)
        for _, name in ipairs({"radiusUniform", "centerUniform", "scaleUniform"}) do
            t.assert_true(pinch[name] >= 0, name)
        end
        t.assert_true(QVSpriteHue:create(picture).hueAdjustUniform >= 0)
        t.assert_true(QVSpriteThreshold:create(picture).thresholdLocation >= 0)
        local sphere = QVSpriteSphereRefraction:create(picture)
        t.assert_true(sphere.aspectRatioUniform >= 0 and sphere.refractiveIndexUniform >= 0)
    end)
end)

t.case("a filter initialised again from a script keeps drawing", function()
    withResources(function()
        local texture = CCTextureCache:sharedTextureCache():addImage(picture)
        for _, class in ipairs({QVSpriteBrightness, QVSpriteRemoveBK, QVSpriteTransparent, QVSpriteBlur}) do
            local sprite = class:create(picture)
            t.assert_true(sprite:initWithTexture(texture, CCRectMake(0, 0, 8, 8)))
            t.assert_eq(sprite:getContentSize().width, 8)
        end
    end)
end)

t.case("blur radii follow the integer size, and the weights stay for sizes of 0 and below", function()
    withResources(function()
        local blur = QVSpriteBlur:create(picture)
        t.assert_eq(blur._blurRadius, 0)
        t.assert_list({blur.sub_[0], blur.sub_[1], blur.sub_[2], blur.sub_[3]}, {0, 0, 0, 0})
        blur:setBlurSize(2.9)
        t.assert_list({blur._blurRadius, blur._samplingRadius}, {2, 2})
        t.assert_near(blur._scale, -0.5)
        t.assert_near(blur._cons, 0.5 / 3.141592, 1e-6)
        blur:setBlurSize(4)
        local scale, cons, sum = blur._scale, blur._cons, blur._weightSum
        blur:setBlurSize(0)
        t.assert_list({blur._blurRadius, blur._samplingRadius}, {0, 0})
        t.assert_list({blur._scale, blur._cons, blur._weightSum}, {scale, cons, sum})
        blur.blurLevel = 3
        t.assert_eq(blur.blurLevel, 3)
        t.assert_true(blur:initProgram())
        t.assert_true(blur.subLocation >= 0 and blur.blurLocation >= 0)

        -- Back in the foreground the blur forgets its radius, the other filters keep their parameters.
        blur:setBlurSize(3)
        local pinch = QVSpritePinch:create(picture)
        pinch.radius = 0.25
        CCNotificationCenter:sharedNotificationCenter():postNotification("event_come_to_foreground")
        t.assert_eq(blur._blurRadius, 0)
        blur:setBlurSize(3)
        t.assert_eq(blur._blurRadius, 3)
        t.assert_near(pinch.radius, 0.25)
        t.assert_true(pinch.m_pShaderProgram ~= nil)
    end)
end)

t.case("an image-process sprite made with new takes its grid before initWithFile", function()
    local vertex = [[
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying vec2 v_texCoord;
void main() { gl_Position = CC_MVPMatrix * a_position; v_texCoord = a_texCoord; }
]]
    local fragment = [[
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec2 u_TextureCoordOffset[25];
void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord + u_TextureCoordOffset[0]); }
]]
    local sprite = QVSpriteImageProcess:new()
    sprite:setOffsetColumns(3)
    sprite:setOffsetRows(3)
    t.assert_true(sprite:initWithFile(picture, vertex, fragment))
    local missing = QVSpriteImageProcess:new()
    t.assert_false(missing:initWithFile("no/such.png", vertex, fragment))
    missing:delete()
    t.assert_eq(QVSpriteImageProcess:create("no/such.png", vertex, fragment), nil)
    sprite:delete()
end)

t.case("mutable textures: the text form keeps no pixels, copies and raw data", function()
    local text = QVTexture2DMutable:create("Hi", "Arial", 20.7)
    t.assert_true(text ~= nil)
    local c = text:pixelAt(ccp(0, 0))
    t.assert_list({c.r, c.g, c.b, c.a}, {0, 0, 0, 0})
    t.assert_false(text:setPixelAt(ccp(0, 0), ccc4(1, 2, 3, 4)))
    t.assert_eq(text:getDataRGBA(), nil)

    -- A picture that cannot be decoded makes no texture (never an empty one that looks made).
    t.assert_eq(QVTexture2DMutable:create("no/such.png", kCCTexture2DPixelFormat_RGBA8888), nil)

    local rgba = QVTexture2DMutable:create(picture, kCCTexture2DPixelFormat_RGBA8888)
    rgba:fill(ccc4(9, 8, 7, 255))
    t.assert_eq(rgba:pixelAt(15, 15), 9 + 8 * 256 + 7 * 65536 + 255 * 16777216)
    t.assert_true(rgba:setPixelAt(3, 2, 0x01020304))
    t.assert_eq(rgba:pixelAt(3, 2), 0x01020304)
    t.assert_eq(rgba:pixelAt(-1, 0), 0)
    rgba:fillRect(CCRectMake(-4, -4, 6, 6), 0xff0000ff)
    t.assert_eq(rgba:pixelAt(1, 1), 0xff0000ff)
    t.assert_eq(rgba:pixelAt(2, 2), 9 + 8 * 256 + 7 * 65536 + 255 * 16777216)

    local plain = rgba:copyMutable(false)
    t.assert_eq(tolua.type(plain), "CCTexture2D")
    t.assert_eq(plain:getPixelsWide(), 16)
    plain:autorelease()
    local wide = QVTexture2DMutable:new()
    t.assert_true(wide:initWithData(rgba:getDataRGBA(), kCCTexture2DPixelFormat_RGBA8888, 16, 16, CCSizeMake(16, 16)))
    t.assert_eq(wide:pixelAt(1, 1), 0xff0000ff)
    wide:copy(rgba, ccp(10, 0))
    t.assert_eq(wide:pixelAt(11, 1), 0xff0000ff)
    t.assert_eq(wide:pixelAt(15, 0), 0xff000000 + 9 + 8 * 256 + 7 * 65536)
    wide:restore()
    wide:updateData()
    wide:putDataRGBA()
    t.assert_eq(wide:releaseData(nil), nil)
    wide:delete()

    local a4 = QVTexture2DMutable:create(picture, kCCTexture2DPixelFormat_RGBA4444)
    t.assert_false(a4:setPixelAt(0, 0, 5))
    t.assert_eq(a4:pixelAt(0, 0), 0)
    t.assert_eq(a4:getDataRGBA(), nil)
    t.assert_true(a4:setPixelAt(ccp(0, 0), ccc4(0x12, 0x34, 0x56, 0x78)))
    local p = a4:pixelAt(ccp(0, 0))
    t.assert_list({p.r, p.g, p.b, p.a}, {0x11, 0x33, 0x55, 0x77})

    local image = CCImage:create()
    t.assert_true(image:initWithImageFile(picture))
    local fromImage = QVTexture2DMutable:new()
    t.assert_true(fromImage:initWithImage(image))
    t.assert_eq(fromImage:getPixelsWide(), 16)
    fromImage:delete()
    local empty = QVTexture2DMutable:new()
    t.assert_false(empty:initWithImage(nil))
    empty:delete()
end)

t.case("the texture blur from scripts: both forms, the raw form and a null texture", function()
    local texture = QVTexture2DMutable:create(picture, kCCTexture2DPixelFormat_RGBA8888)
    texture:fill(ccc4(40, 80, 120, 255))
    t.assert_true(QVTextureFilterBlur:blur(texture, 3, CCRectMake(0, 0, 0, 0)) == texture)
    t.assert_true(QVTextureFilterBlur:blur(texture, 0) == texture)
    t.assert_eq(QVTextureFilterBlur:blur(nil, 2), nil)
    local c = texture:pixelAt(ccp(8, 8))
    t.assert_list({c.r, c.g, c.b, c.a}, {40, 80, 120, 255})
    local data = texture:getDataRGBA()
    QVTextureFilterBlur:blurInput(data, data, kCCTexture2DPixelFormat_RGBA8888, 16, 16, CCSizeMake(16, 16), 2,
                                  CCRectMake(0, 0, 0, 0))
    c = texture:pixelAt(ccp(8, 8))
    t.assert_list({c.r, c.g, c.b, c.a}, {40, 80, 120, 255})
    local filter = QVTextureFilterBlur:new()
    filter:delete()
end)

t.case("colour matrices made by a script, and nodes never registered", function()
    QVFragmentEffect:destroy()
    local effects = QVFragmentEffect:getInstance()
    local matrix = QVMatrix44:new()
    for i = 0, 15 do matrix._matrix[i] = (i % 5 == 0) and 1 or 0 end
    t.assert_eq(effects:addEffectMatrix(matrix), EM_USER_DEFINED)
    t.assert_eq(effects:addEffectMatrix(""), EM_USER_DEFINED + 1)
    matrix:delete()
    local sprite = CCSprite:create(picture)
    t.assert_eq(effects:getEffectMode(sprite), -1)
    t.assert_false(effects:setEffect(sprite, EM_COLD))
    local index = effects:addEffectNode(sprite)
    t.assert_eq(index, 0)
    t.assert_eq(effects:getEffectMode(index), EM_NONE)
    t.assert_true(effects:setEffect(sprite, EM_USER_DEFINED))
    t.assert_eq(effects:getEffectMode(0), EM_USER_DEFINED)
    t.assert_false(effects:setEffect(sprite, EM_USER_DEFINED + 2))
    t.assert_eq(effects:getEffectMode(sprite), EM_USER_DEFINED)
    t.assert_list({EM_NONE, EM_BLACK_AND_WHITE, EM_OLD_PHOTOS, EM_INVERT, EM_BURNS, EM_POISONING, EM_COLD},
                  {0, 1, 2, 3, 4, 5, 6})
    QVFragmentEffect:destroy()
end)

t.case("mixture sprite and shader node forms", function()
    local mixture = QVMixtureEffect:new()
    local texture = CCTextureCache:sharedTextureCache():addImage(picture)
    t.assert_true(mixture:initWithTexture(texture, CCRectMake(0, 0, 16, 16)))
    local colour = ccc4f(0, 0, 0, 0)
    mixture:setccc4fValue(colour, 0.1, 0.2, 0.3, 0.4)
    for name, value in pairs({r = 0.1, g = 0.2, b = 0.3, a = 0.4}) do t.assert_near(colour[name], value, 1e-6, name) end
    mixture:setBlackWhitePic(true)
    mixture:setOutLine(ccc3(0, 255, 0), false)
    mixture:delete()

    local node = QVShaderNode:create(picture, [[
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying vec4 v_color;
void main() { gl_Position = CC_MVPMatrix * a_position; v_color = a_color; }
]], [[
varying vec4 v_color;
uniform vec2 resolution;
uniform float time;
uniform sampler2D tex0;
void main() { gl_FragColor = v_color * texture2D(tex0, gl_FragCoord.xy / resolution) + vec4(time * 0.0); }
]])
    t.assert_true(node ~= nil)
    node:setContentSize(CCSizeMake(32, 16))
    t.assert_eq(node:getContentSize().width, 32)
    node:setColor(ccc4f(1, 0, 0, 1))
    node:update(0.5)
    t.running(node)
    t.assert_eq(QVShaderNode:create("no/such.png", "", ""), nil)
end)

t.case("ripple sprite counts, constants and the grid and wave made with new", function()
    withResources(function()
        t.assert_list({RIPPLE_DEFAULT_QUAD_COUNT_X, RIPPLE_DEFAULT_QUAD_COUNT_Y, RIPPLE_CHILD_COUNT,
                       RIPPLE_CHILD_LEFT, RIPPLE_CHILD_TOP, RIPPLE_CHILD_RIGHT, RIPPLE_CHILD_BOTTOM,
                       RIPPLE_TYPE_RUBBER, RIPPLE_TYPE_GEL, RIPPLE_TYPE_WATER},
                      {100, 60, 4, 0, 1, 2, 3, 0, 1, 2})
        t.assert_near(RIPPLE_BASE_GAIN, 0.1)
        local ripple = QVSpriteRipple:new()
        t.assert_true(ripple:initWithFile(picture))
        t.assert_list({ripple:getQuadCountX(), ripple:getQuadCountY(), ripple:getVerticesPrStrip()}, {100, 60, 202})
        ripple:setQuadCountX(10)
        t.assert_eq(ripple:getQuadCountX(), 10)
        t.assert_eq(ripple:getBuffSize(), 12120)
        ripple:setTexture(CCTextureCache:sharedTextureCache():addImage(picture))
        ripple:addRipple(ccp(4, 4), RIPPLE_TYPE_WATER, 0.5)
        ripple:update(0.1)
        t.assert_eq(QVSpriteRipple:createWithFile("no/such.png"), nil)
        ripple:autorelease()

        local grid = QVRippleGrid3D:new()
        t.assert_true(grid:initWithNum(ccg(8, 8)))
        grid:dropStone(4, 4, 2, 1)
        grid:update(1 / 60)
        grid:retain()
        grid:release()
        grid:release()

        local wave = QVWave1D:new()
        wave:autorelease()
        t.assert_true(wave:initWithBounds(CCRectMake(0, 0, 50, 20), 5, 0.98, 0.6))
        wave:makeSplashAt(-5)
        wave:makeSplashAt(1000)
        t.running(wave)

        -- A script's mistake: a wave made with new and never initialised is added and splashed.
        local bare = QVWave1D:new()
        bare:autorelease()
        bare:makeSplashAt(3)
        local scene = CCScene:create()
        scene:addChild(bare)
        CCDirector:sharedDirector():replaceScene(scene)
        t.frames(2)
    end)
end)

t.case("row-shifting textures from raw pixels and from an image", function()
    local source = QVTexture2DMutable:create(picture, kCCTexture2DPixelFormat_RGBA8888)
    local x = QVXTexture2D:createWithData(source:getDataRGBA(), kCCTexture2DPixelFormat_RGBA8888, 16, 16,
                                          CCSizeMake(16, 16))
    t.assert_true(x ~= nil)
    t.assert_true(x:setLine(0, 4))
    t.assert_true(x:setLine(15, -20))
    t.assert_false(x:setLine(16, 1))
    t.assert_false(x:setLine(-1, 1))
    t.assert_true(x:apply())
    x:restore()
    local image = CCImage:create()
    t.assert_true(image:initWithImageFile(picture))
    local fromImage = QVXTexture2D:createWithImage(image)
    t.assert_true(fromImage ~= nil)
    t.assert_false(fromImage:setLine(0, 1))
    t.assert_false(fromImage:apply())
    fromImage:restore()
end)

t.case("a door transition made with new and one made by create", function()
    local door = QVTransitionSceneDoor:new()
    local first = CCScene:create()
    CCDirector:sharedDirector():runWithScene(first)
    t.frames(1)
    -- Never initialised, it has no scenes to join: the director refuses it instead of ending the player.
    for _, call in ipairs({"replaceScene", "pushScene"}) do
        t.expect_error(function() CCDirector:sharedDirector()[call](CCDirector:sharedDirector(), door) end,
                       "the transition has no scene; initialise it first")
    end
    door:delete()
    t.frames(1)
    t.assert_true(CCDirector:sharedDirector():getRunningScene() == first)
    local second = CCScene:create()
    local transition = QVTransitionSceneDoor:create(0.6, second)
    t.assert_eq(tolua.type(transition), "QVTransitionSceneDoor")
    CCDirector:sharedDirector():replaceScene(transition)
    t.frames(60)
    t.assert_true(CCDirector:sharedDirector():getRunningScene() == second)
end)
