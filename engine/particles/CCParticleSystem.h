#ifndef QV_CCPARTICLESYSTEM_H
#define QV_CCPARTICLESYSTEM_H

#include <random>
#include <string>
#include <vector>

#include "CCNode.h"
#include "CCProtocols.h"
#include "ccTypes.h"
#include "CCStrongRef.h"

class CCDictionary;
class CCTexture2D;

enum {
    kCCParticleDurationInfinity = -1,              // emits until stopSystem()
    kCCParticleStartSizeEqualToEndSize = -1,       // as an end size: particles keep their start size
    kCCParticleStartRadiusEqualToEndRadius = -1,   // as an end radius: particles keep their start radius
    kCCParticleSystemMaxParticles = 100000,        // the most particles one system holds
};

enum tCCEmitterMode {
    kCCParticleModeGravity = 0,  // particles fly off with a speed, pulled by gravity and accelerations
    kCCParticleModeRadius = 1,   // particles circle the emitter, their radius going from start to end
};

// Where live particles are drawn when the emitter moves.
enum tCCPositionType {
    kCCPositionTypeFree = 0,      // they stay where they were born in the world
    kCCPositionTypeRelative = 1,  // they stay where they were born in the emitter's parent
    kCCPositionTypeGrouped = 2,   // they move with the emitter
};

// One particle. Positions are in the emitter's space relative to its origin; colours are 0..1 floats.
struct tCCParticle {
    CCPoint pos;
    CCPoint startPos;  // where the emitter was at birth (world or parent space, by position type)
    ccColor4F color;
    ccColor4F deltaColor;
    float size;
    float deltaSize;
    float rotation;
    float deltaRotation;
    float timeToLive;
    // Gravity mode.
    CCPoint dir;
    float radialAccel;
    float tangentialAccel;
    // Radius mode.
    float angle;
    float degreesPerSecond;
    float radius;
    float deltaRadius;
};

// An emitter of particles, its settings read from a particle property list or set in code.
//
// Each frame of its update (scheduled while it runs): the live particles age by dt and move, and those whose time
// runs out (time to live <= 0) die; then, if active, it emits one particle per 1 / emissionRate seconds of accumulated
// time while it has room (at most totalParticles live at once). A particle born in a frame first ages in the next
// one, so with a fixed frame time, rate r and life L it lives L / dt frames and r x L are alive once the emitter is
// warm. After `duration` seconds (unless infinite) the emitter stops emitting; once the last
// particle has died a system set to auto-remove leaves its parent (with cleanup).
//
// Variances are symmetric: a value v with variance w is drawn uniformly from v - w .. v + w (sizes, lives and radii
// are kept at 0 or more, colours in 0..1). Angles are degrees, counter-clockwise from +x; spins are degrees per life,
// clockwise as node rotations are.
//
// Property lists: the usual emitter keys ("maxParticles", "angle", "duration", "emitterType", "gravityx", "speed",
// "particleLifespan", "startColorRed", "finishParticleSize", "rotationStart", "maxRadius", "rotatePerSecond",
// "sourcePositionVariancex", "blendFuncSource", "textureFileName", "textureImageData" and the rest, listed in
// docs/engine-particles.md). "sourcePositionx/y" becomes the node's position. The texture is the file named by
// "textureFileName" (next to the list, then through the search paths) or, when there is no such file, the picture
// in "textureImageData" (base64 of a PNG or JPEG, gzip- or zlib-compressed or not), cached under the file name.
class CCParticleSystem : public CCNode, public CCTextureProtocol {
public:
    ~CCParticleSystem() override;

    // Null (with a log line) for a missing or malformed list, a list without particles or with more than the
    // maximum, or a texture named or embedded in it that cannot be loaded.
    virtual bool initWithFile(const char* plistFile);
    // dirname is the folder the texture file name is taken relative to (may be empty).
    virtual bool initWithDictionary(CCDictionary* dictionary, const char* dirname);
    // An emitter with room for `count` particles and every other setting zero; false (with a log line) for a count of
    // 0 or above kCCParticleSystemMaxParticles.
    virtual bool initWithTotalParticles(unsigned int count);

    // Emission.
    void stopSystem();
    // Kills every particle and starts emitting again from time 0.
    void resetSystem();
    bool isActive() const { return m_bIsActive; }
    bool isFull() const { return m_uParticleCount == m_uTotalParticles; }
    unsigned int getParticleCount() const { return m_uParticleCount; }
    const tCCParticle* getParticles() const { return m_particles.data(); }
    float getElapsed() const { return m_fElapsed; }
    bool isAutoRemoveOnFinish() const { return m_bIsAutoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool autoRemove) { m_bIsAutoRemoveOnFinish = autoRemove; }
    // Seeds the system's own random numbers (seeded from the platform by default).
    void setRandomSeed(unsigned int seed) { m_random.seed(seed); }

    void update(float dt) override;

    // Settings common to both modes.
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }
    const CCPoint& getSourcePosition() const { return m_tSourcePosition; }
    void setSourcePosition(const CCPoint& position) { m_tSourcePosition = position; }
    const CCPoint& getPosVar() const { return m_tPosVar; }
    void setPosVar(const CCPoint& variance) { m_tPosVar = variance; }
    float getLife() const { return m_fLife; }
    void setLife(float life) { m_fLife = life; }
    float getLifeVar() const { return m_fLifeVar; }
    void setLifeVar(float variance) { m_fLifeVar = variance; }
    float getAngle() const { return m_fAngle; }
    void setAngle(float angle) { m_fAngle = angle; }
    float getAngleVar() const { return m_fAngleVar; }
    void setAngleVar(float variance) { m_fAngleVar = variance; }
    float getStartSize() const { return m_fStartSize; }
    void setStartSize(float size) { m_fStartSize = size; }
    float getStartSizeVar() const { return m_fStartSizeVar; }
    void setStartSizeVar(float variance) { m_fStartSizeVar = variance; }
    float getEndSize() const { return m_fEndSize; }
    void setEndSize(float size) { m_fEndSize = size; }
    float getEndSizeVar() const { return m_fEndSizeVar; }
    void setEndSizeVar(float variance) { m_fEndSizeVar = variance; }
    const ccColor4F& getStartColor() const { return m_tStartColor; }
    void setStartColor(const ccColor4F& color) { m_tStartColor = color; }
    const ccColor4F& getStartColorVar() const { return m_tStartColorVar; }
    void setStartColorVar(const ccColor4F& variance) { m_tStartColorVar = variance; }
    const ccColor4F& getEndColor() const { return m_tEndColor; }
    void setEndColor(const ccColor4F& color) { m_tEndColor = color; }
    const ccColor4F& getEndColorVar() const { return m_tEndColorVar; }
    void setEndColorVar(const ccColor4F& variance) { m_tEndColorVar = variance; }
    float getStartSpin() const { return m_fStartSpin; }
    void setStartSpin(float spin) { m_fStartSpin = spin; }
    float getStartSpinVar() const { return m_fStartSpinVar; }
    void setStartSpinVar(float variance) { m_fStartSpinVar = variance; }
    float getEndSpin() const { return m_fEndSpin; }
    void setEndSpin(float spin) { m_fEndSpin = spin; }
    float getEndSpinVar() const { return m_fEndSpinVar; }
    void setEndSpinVar(float variance) { m_fEndSpinVar = variance; }
    // Particles per second; 0 or less emits nothing.
    float getEmissionRate() const { return m_fEmissionRate; }
    void setEmissionRate(float rate) { m_fEmissionRate = rate; }
    unsigned int getTotalParticles() const { return m_uTotalParticles; }
    // Live particles beyond a smaller total die at once. A total of 0 or above the maximum is ignored (logged).
    virtual void setTotalParticles(unsigned int count);
    tCCEmitterMode getEmitterMode() const { return m_nEmitterMode; }
    void setEmitterMode(tCCEmitterMode mode) { m_nEmitterMode = mode; }
    tCCPositionType getPositionType() const { return m_ePositionType; }
    void setPositionType(tCCPositionType type) { m_ePositionType = type; }

    // Gravity mode.
    const CCPoint& getGravity() const { return m_tGravity; }
    void setGravity(const CCPoint& gravity) { m_tGravity = gravity; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float speed) { m_fSpeed = speed; }
    float getSpeedVar() const { return m_fSpeedVar; }
    void setSpeedVar(float variance) { m_fSpeedVar = variance; }
    float getTangentialAccel() const { return m_fTangentialAccel; }
    void setTangentialAccel(float accel) { m_fTangentialAccel = accel; }
    float getTangentialAccelVar() const { return m_fTangentialAccelVar; }
    void setTangentialAccelVar(float variance) { m_fTangentialAccelVar = variance; }
    float getRadialAccel() const { return m_fRadialAccel; }
    void setRadialAccel(float accel) { m_fRadialAccel = accel; }
    float getRadialAccelVar() const { return m_fRadialAccelVar; }
    void setRadialAccelVar(float variance) { m_fRadialAccelVar = variance; }
    // The particle turns to face where it flies.
    bool getRotationIsDir() const { return m_bRotationIsDir; }
    void setRotationIsDir(bool rotationIsDir) { m_bRotationIsDir = rotationIsDir; }

    // Radius mode.
    float getStartRadius() const { return m_fStartRadius; }
    void setStartRadius(float radius) { m_fStartRadius = radius; }
    float getStartRadiusVar() const { return m_fStartRadiusVar; }
    void setStartRadiusVar(float variance) { m_fStartRadiusVar = variance; }
    float getEndRadius() const { return m_fEndRadius; }
    void setEndRadius(float radius) { m_fEndRadius = radius; }
    float getEndRadiusVar() const { return m_fEndRadiusVar; }
    void setEndRadiusVar(float variance) { m_fEndRadiusVar = variance; }
    float getRotatePerSecond() const { return m_fRotatePerSecond; }
    void setRotatePerSecond(float degrees) { m_fRotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return m_fRotatePerSecondVar; }
    void setRotatePerSecondVar(float variance) { m_fRotatePerSecondVar = variance; }

    // Texture and blending. A texture with premultiplied alpha draws with premultiplied vertex colours; a blend
    // function starting with GL_SRC_ALPHA is then drawn as GL_ONE, which gives the same picture.
    CCTexture2D* getTexture() override { return m_pTexture; }
    void setTexture(CCTexture2D* texture) override;  // retained; resets the blend function to the texture's default
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }
    void setBlendFunc(ccBlendFunc blendFunc) override;
    bool isOpacityModifyRGB() const { return m_bOpacityModifyRGB; }
    // Additive blending: (GL_SRC_ALPHA, GL_ONE) as seen by the texture's alpha.
    bool isBlendAdditive() const;
    void setBlendAdditive(bool additive);

protected:
    CCParticleSystem();
    // Called after the particles moved, for renderers that keep their own vertices.
    virtual void postStep() {}
    // The particle position to draw, in the node's space (positions of free and relative particles follow the
    // emitter's origin at birth).
    CCPoint drawPosition(const tCCParticle& particle, const CCAffineTransform& worldToNode,
                         const CCPoint& parentPosition) const;
    // Where the emitter's origin is now, in the space of the position type.
    CCPoint currentOrigin();

    std::vector<tCCParticle> m_particles;  // the first m_uParticleCount are live
    unsigned int m_uParticleCount = 0;
    unsigned int m_uTotalParticles = 0;
    CCStrongRef<CCTexture2D> m_pTexture;
    ccBlendFunc m_tBlendFunc = kCCBlendFuncDefault;
    bool m_bOpacityModifyRGB = false;

private:
    bool readDictionary(CCDictionary* dictionary, const std::string& dirname);
    bool readTexture(CCDictionary* dictionary, const std::string& dirname);
    void adjustBlendToTexture();
    void emit(float dt);
    void addParticle();
    void initParticle(tCCParticle* particle);
    void moveParticle(tCCParticle* particle, float dt);
    float randomMinus1To1();

    bool m_bIsActive = true;
    bool m_bIsAutoRemoveOnFinish = false;
    float m_fElapsed = 0;
    float m_fEmitCounter = 0;
    std::minstd_rand m_random;

    float m_fDuration = kCCParticleDurationInfinity;
    CCPoint m_tSourcePosition;
    CCPoint m_tPosVar;
    float m_fLife = 0, m_fLifeVar = 0;
    float m_fAngle = 0, m_fAngleVar = 0;
    float m_fStartSize = 0, m_fStartSizeVar = 0;
    float m_fEndSize = 0, m_fEndSizeVar = 0;
    ccColor4F m_tStartColor = {0, 0, 0, 0}, m_tStartColorVar = {0, 0, 0, 0};
    ccColor4F m_tEndColor = {0, 0, 0, 0}, m_tEndColorVar = {0, 0, 0, 0};
    float m_fStartSpin = 0, m_fStartSpinVar = 0;
    float m_fEndSpin = 0, m_fEndSpinVar = 0;
    float m_fEmissionRate = 0;
    tCCEmitterMode m_nEmitterMode = kCCParticleModeGravity;
    tCCPositionType m_ePositionType = kCCPositionTypeFree;

    CCPoint m_tGravity;
    float m_fSpeed = 0, m_fSpeedVar = 0;
    float m_fTangentialAccel = 0, m_fTangentialAccelVar = 0;
    float m_fRadialAccel = 0, m_fRadialAccelVar = 0;
    bool m_bRotationIsDir = false;

    float m_fStartRadius = 0, m_fStartRadiusVar = 0;
    float m_fEndRadius = 0, m_fEndRadiusVar = 0;
    float m_fRotatePerSecond = 0, m_fRotatePerSecondVar = 0;
};

#endif
