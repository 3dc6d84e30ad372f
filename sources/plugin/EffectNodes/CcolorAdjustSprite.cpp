/*
 * Draws a sprite through a colour shader whose three shifts are merely stored by the setters and
 * sent to the program at each draw. Sprites can therefore differ in their shifts, and a rebuilt
 * program gets its values back with the next frame.
 */
#include "sources/plugin/EffectNodes/CcolorAdjustSprite.h"

#include "ccMacros.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"

namespace ens {

CcolorAdjustSprite* CcolorAdjustSprite::create(const char* file)
{
    return ccCreate<CcolorAdjustSprite>([file](CcolorAdjustSprite* s) { return s->init(file); });
}

CcolorAdjustSprite::~CcolorAdjustSprite() = default;

bool CcolorAdjustSprite::init(const char* file)
{
    if (!file || !initWithFile(file)) return false;
    setBlendFunc({GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA});
    m_program.reset(CGLProgramWithUnifos::create(nullptr, "res/plg/en/s/colorAdjust.fsh", {"u_dH", "u_dS", "u_dL"}));
    if (!m_program) return false;
    setShaderProgram(m_program);
    return true;
}

void CcolorAdjustSprite::draw()
{
    if (!m_program) return;
    // Uniforms go to the program in use, so this must precede the three values.
    m_program->use();
    m_program->passUnifoValue1f("u_dH", m_dH);
    m_program->passUnifoValue1f("u_dS", m_dS);
    m_program->passUnifoValue1f("u_dL", m_dL);
    CCSprite::draw();
}

}  // namespace ens
