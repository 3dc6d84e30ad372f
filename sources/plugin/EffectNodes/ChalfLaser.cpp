/*
 * Stretches one sprite between two points and draws it with a shader fed by four extra textures.
 * Setting either end recomputes position, rotation and horizontal scale, while the scheduled
 * update only advances the clock. draw passes the current scale, time and colour factors as
 * uniforms, binds the textures to units 1 to 4, and leaves the drawing itself to the base sprite.
 */
#include "sources/plugin/EffectNodes/ChalfLaser.h"

#include <cmath>

#include "CCTextureCache.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"

namespace ens {

namespace {

// GL_REPEAT lets the shader sample beyond 0..1 and get tiles. OpenGL ES 2 supports this wrap only
// for power-of-two sizes, so the pictures must keep to them. The texture comes from the shared
// cache, so other users of the same file see these parameters too.
CCTexture2D* repeatingTexture(const char* file)
{
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
    if (texture) texture->setTexParameters(GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    return texture;
}

}  // namespace

ChalfLaser* ChalfLaser::create() { return ccCreate<ChalfLaser>([](ChalfLaser* s) { return s->init(); }); }

ChalfLaser::~ChalfLaser() = default;

bool ChalfLaser::init()
{
    if (!initWithFile("res/plg/en/i/laser/light2.png")) return false;
    getTexture()->setTexParameters(GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    m_maskTex.reset(repeatingTexture("res/plg/en/i/laser/mask.png"));
    m_maskTex2.reset(repeatingTexture("res/plg/en/i/laser/mask2.png"));
    m_noiseTex.reset(repeatingTexture("res/plg/en/i/laser/noise.png"));
    m_noiseTex2.reset(repeatingTexture("res/plg/en/i/laser/noise2.png"));
    m_program.reset(CGLProgramWithUnifos::create(
        nullptr, "res/plg/en/s/laser.fsh",
        {"u_maskTex", "u_maskTex2", "u_noiseTex", "u_noiseTex2", "u_spriteSize", "u_LUPos", "u_noiseSize",
         "u_highlight", "u_time", "u_PorN", "u_scale", "u_kLightColor", "u_kGlowColor", "u_noiseScale"}));
    // One missing texture or program fails the whole init, which is why draw uses the textures
    // without testing them.
    if (!m_maskTex || !m_maskTex2 || !m_noiseTex || !m_noiseTex2 || !m_program) return false;
    setShaderProgram(m_program);
    scheduleUpdate();
    return true;
}

void ChalfLaser::update(float dt)
{
    m_time += dt;
    // Restarting keeps the float fine enough for small frame steps: near 10000 neighbouring values
    // already lie about 0.001 apart.
    if (m_time >= 10000) m_time = 0;
}

void ChalfLaser::setStart(const CCPoint& start)
{
    m_start = start;
    updateStartAndEnd();
}

void ChalfLaser::setEnd(const CCPoint& end)
{
    m_end = end;
    updateStartAndEnd();
}

// Puts the sprite's position at the midpoint and derives the rotation from the direction. Scale Y
// is left alone, so the thickness set by the owner survives every move.
void ChalfLaser::updateStartAndEnd()
{
    setPosition((m_start + m_end) * 0.5f);
    const CCPoint d = m_end - m_start;
    const float length = d.getLength();
    // With equal ends there is no direction: the old rotation stays and the scale below becomes 0.
    if (length > 0) {
        const CCPoint dir = d / length;
        // Rounding can push dir.x just past 1 or -1, where acos returns NaN.
        const float a = std::acos(std::max(-1.0f, std::min(1.0f, dir.x)));
        // Node rotation runs clockwise while acos covers only half a turn. A beam straight down
        // gets 90 degrees, one straight up 360 - 90 = 270.
        const float angle = dir.y <= 0 ? a : 2 * 3.14159265358979f - a;
        setRotation(angle * 180 / 3.14159265358979f);
    }
    const float width = getContentSize().width;
    // A length of 500 over a picture 200 wide gives a scale of 2.5.
    setScaleX(width > 0 ? length / width : 0);
}

void ChalfLaser::draw()
{
    if (!m_program) return;
    const CCSize size = getContentSize();
    const CCSize noiseSize = m_noiseTex->getContentSize();
    const GLfloat spriteSize[2] = {size.width * getScaleX(), size.height * getScaleY()};
    const GLfloat luPos[2] = {0, 0};
    const GLfloat noise[2] = {noiseSize.width, noiseSize.height};
    const GLfloat scale[2] = {getScaleX(), getScaleY()};
    m_program->use();
    // These unit numbers must match the bindings below; unit 0 stays with the sprite's own
    // picture.
    m_program->passUnifoValue1i("u_maskTex", 1);
    m_program->passUnifoValue1i("u_noiseTex", 2);
    m_program->passUnifoValue1i("u_maskTex2", 3);
    m_program->passUnifoValue1i("u_noiseTex2", 4);
    m_program->passUnifoValueNfv("u_spriteSize", spriteSize, 2);
    m_program->passUnifoValueNfv("u_LUPos", luPos, 2);
    m_program->passUnifoValueNfv("u_noiseSize", noise, 2);
    m_program->passUnifoValue1f("u_highlight", m_highlight);
    m_program->passUnifoValue1f("u_time", m_time);
    m_program->passUnifoValue1f("u_PorN", m_PorN);
    m_program->passUnifoValueNfv("u_scale", scale, 2);
    m_program->passUnifoValue1f("u_kLightColor", m_kLightColor);
    m_program->passUnifoValue1f("u_kGlowColor", m_kGlowColor);
    m_program->passUnifoValue1f("u_noiseScale", m_noiseScale);
    ccGLBindTexture2DN(1, m_maskTex->getName());
    ccGLBindTexture2DN(2, m_noiseTex->getName());
    ccGLBindTexture2DN(3, m_maskTex2->getName());
    ccGLBindTexture2DN(4, m_noiseTex2->getName());
    CCSprite::draw();
    // Unbinds the extra units so that later drawing does not inherit these textures.
    for (GLuint unit = 1; unit <= 4; ++unit) ccGLBindTexture2DN(unit, 0);
}

}  // namespace ens
