/*
 * Turns the live particles of the base system into quads in a texture atlas and draws them from
 * there. Initialisation creates the atlas and picks the shader, and the overridden setters then
 * keep the atlas's capacity and texture in step with the base class. Each draw matches the number
 * of quads to the live particles and rewrites every quad, so no vertex data is carried over from
 * an earlier frame. The atlas is null until initialisation has made it, so the other methods test
 * for it.
 */
#include "CCParticleSystemQuad.h"

#include <cmath>

#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "CCTextureAtlas.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

CCParticleSystemQuad* CCParticleSystemQuad::create(const char* plistFile)
{
    CCParticleSystemQuad* system = new CCParticleSystemQuad();
    if (!system->initWithFile(plistFile)) {
        delete system;
        return nullptr;
    }
    // The autorelease pool takes over the creating reference: a caller that keeps the system must
    // retain it or add it to a parent.
    system->autorelease();
    return system;
}

CCParticleSystemQuad* CCParticleSystemQuad::createWithTotalParticles(unsigned int count)
{
    CCParticleSystemQuad* system = new CCParticleSystemQuad();
    if (!system->initWithTotalParticles(count)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

CCParticleSystemQuad::~CCParticleSystemQuad() = default;

bool CCParticleSystemQuad::initWithTotalParticles(unsigned int count)
{
    if (!CCParticleSystem::initWithTotalParticles(count)) return false;
    // The atlas holds the quads only; the texture is bound by the atlas at draw time, so it starts with none.
    m_pAtlas.adopt(new CCTextureAtlas());
    m_pAtlas->resizeCapacity(count);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

void CCParticleSystemQuad::setTotalParticles(unsigned int count)
{
    CCParticleSystem::setTotalParticles(count);
    // Sized from the stored total, not from count, because the base class ignores a count out of
    // range.
    if (m_pAtlas && m_pAtlas->getCapacity() != m_uTotalParticles) m_pAtlas->resizeCapacity(m_uTotalParticles);
}

void CCParticleSystemQuad::setTexture(CCTexture2D* texture)
{
    CCParticleSystem::setTexture(texture);
    if (m_pAtlas) m_pAtlas->setTexture(texture);
}

void CCParticleSystemQuad::draw()
{
    if (!m_pTexture || !m_pAtlas || !m_pShaderProgram) return;
    while (m_pAtlas->getTotalQuads() < m_uParticleCount) m_pAtlas->insertQuad(ccV3F_C4B_T2F_Quad{}, m_pAtlas->getTotalQuads());
    while (m_pAtlas->getTotalQuads() > m_uParticleCount) m_pAtlas->removeQuadAtIndex(m_pAtlas->getTotalQuads() - 1);
    if (m_uParticleCount == 0) return;
    CCAffineTransform worldToNode = worldToNodeTransform();
    CCPoint parentPosition = m_obPosition;
    ccV3F_C4B_T2F_Quad* quads = m_pAtlas->getQuads();
    for (unsigned int i = 0; i < m_uParticleCount; ++i) {
        writeQuad(m_particles[i], drawPosition(m_particles[i], worldToNode, parentPosition), &quads[i]);
    }
    // The program must be current before its uniforms are set.
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    m_pAtlas->drawQuads();
}

void CCParticleSystemQuad::writeQuad(const tCCParticle& p, const CCPoint& position, ccV3F_C4B_T2F_Quad* quad) const
{
    float alpha = p.color.a;
    // With premultiplied colours, red 1 at alpha 0.5 is written as 127; otherwise it stays 255.
    // Alpha is 127 in both cases.
    float tint = m_bOpacityModifyRGB ? alpha : 1;
    ccColor4B color = {static_cast<GLubyte>(p.color.r * tint * 255), static_cast<GLubyte>(p.color.g * tint * 255),
                       static_cast<GLubyte>(p.color.b * tint * 255), static_cast<GLubyte>(alpha * 255)};
    quad->tl.colors = quad->bl.colors = quad->tr.colors = quad->br.colors = color;

    float maxS = m_pTexture->getMaxS(), maxT = m_pTexture->getMaxT();
    quad->tl.texCoords = tex2(0, 0);
    quad->bl.texCoords = tex2(0, maxT);
    quad->tr.texCoords = tex2(maxS, 0);
    quad->br.texCoords = tex2(maxS, maxT);

    float half = p.size / 2;
    // Rotation is clockwise in degrees, as for nodes.
    float radians = -CC_DEGREES_TO_RADIANS(p.rotation);
    float c = std::cos(radians), s = std::sin(radians);
    auto corner = [&](float x, float y) { return vertex3(position.x + x * c - y * s, position.y + x * s + y * c, 0); };
    quad->bl.vertices = corner(-half, -half);
    quad->br.vertices = corner(half, -half);
    quad->tl.vertices = corner(-half, half);
    quad->tr.vertices = corner(half, half);
}
