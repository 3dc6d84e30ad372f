#ifndef QV_CCPARTICLESYSTEMQUAD_H
#define QV_CCPARTICLESYSTEMQUAD_H

#include "CCParticleSystem.h"
#include "CCStrongRef.h"

class CCTextureAtlas;

// A particle system that draws itself: each live particle is a square of its size, turned by its rotation, showing
// the whole texture tinted by its colour, all in one draw call with "ShaderPositionTextureColor". Nothing is drawn
// without a texture.
class CCParticleSystemQuad : public CCParticleSystem {
public:
    // Null (with a log line) when the file cannot be used; see CCParticleSystem::initWithFile.
    static CCParticleSystemQuad* create(const char* plistFile);
    // An emitter to be set up in code, with room for `count` particles; null for 0 or above the maximum.
    static CCParticleSystemQuad* createWithTotalParticles(unsigned int count);
    ~CCParticleSystemQuad() override;

    bool initWithTotalParticles(unsigned int count) override;
    void setTotalParticles(unsigned int count) override;
    void setTexture(CCTexture2D* texture) override;
    void draw() override;

private:
    CCParticleSystemQuad() = default;
    void writeQuad(const tCCParticle& particle, const CCPoint& position, ccV3F_C4B_T2F_Quad* quad) const;

    CCStrongRef<CCTextureAtlas> m_pAtlas;
};

#endif
