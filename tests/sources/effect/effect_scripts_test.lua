-- The effect modules from scripts (EffectNodeExtension, EffectAideExtension, EffectSceneExtension).
local t = require "qvtest"

local here = debug.getinfo(1, "S").source:sub(2):match("(.*/)")
local root = here .. "../../../"
local picture = here .. "../../data/effect/quadrants.png"

local function withResources(body)
    CCFileUtils:sharedFileUtils():addSearchPath(root)
    local ok, err = pcall(body)
    CCFileUtils:sharedFileUtils():removeSearchPath(root)
    if not ok then error(err, 0) end
end

t.case("filter sprites are sprites with parameters a script can set", function()
    withResources(function()
        local pinch = QVSpritePinch:create(picture)
        t.assert_true(pinch ~= nil)
        t.assert_near(pinch.pinchScale, -0.6)
        t.assert_near(pinch.center.x, 0.5)
        t.assert_true(pinch.m_pShaderProgram ~= nil)
        t.assert_true(pinch.scaleUniform >= 0)
        pinch.center = ccp(0.25, 0.75)
        t.assert_near(pinch.center.y, 0.75)
        pinch:setPosition(ccp(30, 40))
        t.assert_eq(pinch:getPositionX(), 30)

        local rgb = QVSpriteRGB:create(picture)
        rgb:configFilter(0.5, 0.25, 2)
        t.assert_list({rgb.red, rgb.green, rgb.blue}, {0.5, 0.25, 2})
        local vignette = QVSpriteVignette:create(picture)
        vignette:configFilter(0.2, 0.7)
        t.assert_near(vignette.vignetteEnd, 0.7)
        t.assert_near(QVSpriteThreshold:create(picture).threshold, 0.8)
        t.assert_true(QVSpriteRemoveBK:create(picture) ~= nil)
        t.assert_eq(QVSpriteHue:create("no/such.png"), nil)

        local blur = QVSpriteBlur:create(picture)
        blur:setBlurSize(15)
        t.assert_eq(blur._blurRadius, 15)
        t.assert_eq(blur._samplingRadius, 10)
        blur:listenBackToForeground(nil)
        t.assert_eq(blur._blurRadius, 0)
        t.assert_near(blur.blur_.x, 1 / 16)

        local process = QVSpriteImageProcess:create(picture, [[
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying vec2 v_texCoord;
void main() { gl_Position = CC_MVPMatrix * a_position; v_texCoord = a_texCoord; }
]], [[
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord); }
]])
        t.assert_true(process ~= nil)
        local scene = CCScene:create()
        scene:addChild(pinch)
        scene:addChild(process)
        CCDirector:sharedDirector():runWithScene(scene)
        t.frames(2)
    end)
end)

t.case("mutable textures are read, written and blurred from scripts", function()
    local texture = QVTexture2DMutable:create(picture, kCCTexture2DPixelFormat_RGBA8888)
    t.assert_true(texture ~= nil)
    local c = texture:pixelAt(ccp(12, 2))
    t.assert_list({c.r, c.g, c.b, c.a}, {0, 255, 0, 255})
    t.assert_true(texture:setPixelAt(ccp(1, 1), ccc4(10, 20, 30, 40)))
    t.assert_false(texture:setPixelAt(ccp(16, 0), ccc4(1, 1, 1, 1)))
    t.assert_eq(texture:pixelAt(1, 1), 10 + 20 * 256 + 30 * 65536 + 40 * 16777216)
    texture:fillRect(CCRectMake(0, 0, 4, 4), ccc4(255, 255, 255, 255))
    QVTextureFilterBlur:blur(texture, 1000)
    local copy = texture:copy()
    t.assert_true(copy ~= nil)
    copy:autorelease()
    t.assert_eq(QV_MUTABLE_TEXTURE_SAVE_ORIGINAL_DATA, 1)
end)

t.case("colour matrices switch by index and refuse what is out of range", function()
    local effects = QVFragmentEffect:getInstance()
    local sprite = CCSprite:create(picture)
    local index = effects:addEffectNode(sprite)
    t.assert_true(effects:setEffect(index, EM_INVERT))
    t.assert_eq(effects:getEffectMode(sprite), EM_INVERT)
    t.assert_false(effects:setEffect(index, 99))
    t.assert_false(effects:setEffect(-1, 0))
    t.assert_eq(effects:getEffectMode(-1), -1)
    t.assert_eq(effects:addEffectMatrix("1|0|0|0|0|1|0|0|0|0|1|0|0|0|0|1"), EM_USER_DEFINED)
    QVFragmentEffect:destroy()
    local mixture = QVMixtureEffect:create(picture)
    mixture:setLightRate(2)
    mixture:setOutLine(ccc3(255, 0, 0), true)
    mixture:setRelief()
    t.assert_eq(QVMIXTUREEFFECT_GLSL_POSITION_BEGIN, 10)
end)

t.case("water effects start from scripts", function()
    withResources(function()
        local ripple = QVSpriteRipple:createWithFile(picture)
        t.assert_true(ripple ~= nil)
        t.assert_eq(ripple:getBuffSize(), 12120)
        ripple:addRipple(ccp(8, 8), RIPPLE_TYPE_GEL, 1)
        local wave = QVWave1D:create(CCRectMake(0, 0, 100, 40), 10, 0.99, 0.5)
        wave:makeSplashAt(50)
        t.assert_eq(QVWave1D:create(CCRectMake(0, 0, 100, 40), 1, 0.99, 0.5), nil)
        local grid = QVRippleGrid3D:create(ccg(10, 10))
        grid:dropStone(5, 5, 2, 1)
        grid:update(0)
        local scene = CCScene:create()
        scene:addChild(ripple)
        scene:addChild(wave)
        CCDirector:sharedDirector():runWithScene(scene)
        t.frames(3)
    end)
end)

t.case("the door transition replaces the scene", function()
    local first = CCScene:create()
    CCDirector:sharedDirector():runWithScene(first)
    t.frames(1)
    local second = CCScene:create()
    CCDirector:sharedDirector():replaceScene(QVTransitionSceneDoor:create(0.3, second))
    t.frames(40)
    t.assert_true(CCDirector:sharedDirector():getRunningScene() == second)
end)
