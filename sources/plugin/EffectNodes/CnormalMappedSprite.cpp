/*
 * Draws a sprite through a shader that combines its picture with a normal map and one light. init
 * loads both pictures, makes a default light and installs the program; draw then gathers the
 * light's position and colours, the material and the bump factor afresh, so changes to them show
 * at the next draw without any notification.
 */
#include "sources/plugin/EffectNodes/CnormalMappedSprite.h"

#include "CCLog.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"

namespace ens {

CnormalMappedSprite* CnormalMappedSprite::create(const char* file, const char* normalMapFile)
{
    return ccCreate<CnormalMappedSprite>(
        [=](CnormalMappedSprite* s) { return s->init(file, normalMapFile); });
}

CnormalMappedSprite::~CnormalMappedSprite() = default;

bool CnormalMappedSprite::init(const char* file, const char* normalMapFile)
{
    if (!file || !normalMapFile || !initWithFile(file)) return false;
    m_normalMap.reset(CCTextureCache::sharedTextureCache()->addImage(normalMapFile));
    normalMapped::ClightSprite* light = normalMapped::ClightSprite::create();
    m_program.reset(CGLProgramWithUnifos::create(
        nullptr, "res/plg/en/s/normalMapped.fsh",
        {"u_normalMap", "u_diffuseM", "u_ambientM", "u_diffuseL", "u_ambientL", "u_contentSize",
         "u_lightPosInLocalSpace", "u_kBump"}));
    // The three objects are checked together before the light is touched; on failure the sprite
    // has its picture but no light or custom program.
    if (!m_normalMap || !light || !m_program) return false;
    light->setPosition(CCPoint(0, 0));
    light->setZ(0);
    m_lightSprite.reset(light);
    setShaderProgram(m_program);
    return true;
}

void CnormalMappedSprite::setLightSprite(normalMapped::ClightSprite* light)
{
    if (!light) {
        CCLog("CnormalMappedSprite: setLightSprite needs a light (lightSprite)");
        return;
    }
    m_lightSprite.reset(light);
}

void CnormalMappedSprite::draw()
{
    if (!m_program || !m_lightSprite) return;
    normalMapped::ClightSprite* light = m_lightSprite;
    CCPoint lightPos = light->getPosition();
    // A light's position is in its parent's space, so it goes through world space to reach this
    // sprite's; without a parent it is taken as a world position already.
    if (light->getParent()) lightPos = light->getParent()->convertToWorldSpace(lightPos);
    lightPos = convertToNodeSpace(lightPos);
    const CCSize size = getContentSize();
    const GLfloat contentSize[2] = {size.width, size.height};
    const GLfloat lightPosition[4] = {lightPos.x, lightPos.y, light->getZ(), 1};
    // Uniform values go to the program in use, so this comes before they are passed.
    m_program->use();
    m_program->passUnifoValueNfv("u_diffuseM", &m_material.m_diffuse.r, 4);
    m_program->passUnifoValueNfv("u_ambientM", &m_material.m_ambient.r, 4);
    m_program->passUnifoValueNfv("u_diffuseL", &light->getDiffuse().r, 4);
    m_program->passUnifoValueNfv("u_ambientL", &light->getAmbient().r, 4);
    m_program->passUnifoValueNfv("u_contentSize", contentSize, 2);
    m_program->passUnifoValueNfv("u_lightPosInLocalSpace", lightPosition, 4);
    m_program->passUnifoValue1f("u_kBump", m_kBump);
    // The normal map sits on texture unit 1, leaving unit 0 to the sprite's own picture, which
    // CCSprite::draw binds.
    m_program->passUnifoValue1i("u_normalMap", 1);
    ccGLBindTexture2DN(1, m_normalMap->getName());
    CCSprite::draw();
    ccGLBindTexture2DN(1, 0);
}

}  // namespace ens
