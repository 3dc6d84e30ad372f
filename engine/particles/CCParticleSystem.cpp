/*
 * Runs a particle emitter over a pool of fixed capacity. Set-up sizes the pool, reads the
 * emitter's settings from a dictionary and finds its texture; after that each update ages and
 * moves the live particles, emits new ones and may remove the finished node. The live particles
 * fill the first m_uParticleCount slots of m_particles, in no lasting order, and both birth and
 * death rely on that. Settings are paired with a variance: a particle draws its own value within
 * base plus or minus variance when it is born.
 */
#include "CCParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "CCDictionary.h"
#include "CCEmbeddedImage.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCLog.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccMacros.h"

namespace {

float number(CCDictionary* dictionary, const char* key) { return dictionary->valueForKey(key)->floatValue(); }

// Tells an absent key from one that holds 0, for settings whose absence has a meaning of its own,
// such as the duration and the emission rate.
bool hasKey(CCDictionary* dictionary, const char* key) { return dictionary->objectForKey(key) != nullptr; }

ccColor4F color(CCDictionary* dictionary, const std::string& prefix)
{
    return ccc4f(number(dictionary, (prefix + "Red").c_str()), number(dictionary, (prefix + "Green").c_str()),
                 number(dictionary, (prefix + "Blue").c_str()), number(dictionary, (prefix + "Alpha").c_str()));
}

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

ccColor4F varied(const ccColor4F& base, const ccColor4F& variance, float r, float g, float b, float a)
{
    return ccc4f(clamp01(base.r + variance.r * r), clamp01(base.g + variance.g * g), clamp01(base.b + variance.b * b),
                 clamp01(base.a + variance.a * a));
}

// Keeps the trailing slash so that a file name can be appended directly: "fx/fire.plist" gives
// "fx/". A path without a slash gives an empty string, which turns off the lookup beside the list
// in readTexture.
std::string folderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

CCParticleSystem::CCParticleSystem() : m_random(std::random_device()()) {}

CCParticleSystem::~CCParticleSystem() = default;

// ---------------------------------------------------------------------------------------------------------------------
// Set-up

bool CCParticleSystem::initWithTotalParticles(unsigned int count)
{
    if (count == 0 || count > kCCParticleSystemMaxParticles) {
        CCLog("CCParticleSystem: room for %u particles asked; a system holds 1 to %u", count,
              static_cast<unsigned int>(kCCParticleSystemMaxParticles));
        return false;
    }
    if (!CCNode::init()) return false;
    m_uTotalParticles = count;
    // The whole pool is allocated here, so a birth only overwrites a slot and never grows the
    // vector.
    m_particles.assign(count, tCCParticle{});
    m_uParticleCount = 0;
    m_bIsActive = true;
    m_tBlendFunc = kCCBlendFuncDefault;
    scheduleUpdateWithPriority(1);
    return true;
}

bool CCParticleSystem::initWithFile(const char* plistFile)
{
    std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(plistFile ? plistFile : "");
    CCDictionary* dictionary = CCDictionary::createWithContentsOfFile(path.c_str());
    if (!dictionary) {
        CCLog("CCParticleSystem: cannot read the particle file %s", plistFile ? plistFile : "(null)");
        return false;
    }
    // The folder comes from the resolved path, not from the name passed in, so that a texture can
    // be found next to the list wherever the list was found.
    return initWithDictionary(dictionary, folderOf(path).c_str());
}

bool CCParticleSystem::initWithDictionary(CCDictionary* dictionary, const char* dirname)
{
    if (!dictionary) return false;
    int count = dictionary->valueForKey("maxParticles")->intValue();
    if (count <= 0) {
        CCLog("CCParticleSystem: \"maxParticles\" is missing or not above 0");
        return false;
    }
    // Has to come before readDictionary: it sets the default blend function, which the dictionary
    // may override, and m_uTotalParticles, from which a missing emission rate is derived.
    if (!initWithTotalParticles(static_cast<unsigned int>(count))) return false;
    return readDictionary(dictionary, dirname ? dirname : "");
}

// Reads the settings of both emitter modes, whichever is chosen. An unknown emitter type or an
// unloadable texture makes it return false, with the fields read up to then left changed.
bool CCParticleSystem::readDictionary(CCDictionary* d, const std::string& dirname)
{
    m_fAngle = number(d, "angle");
    m_fAngleVar = number(d, "angleVariance");
    m_fDuration = hasKey(d, "duration") ? number(d, "duration") : static_cast<float>(kCCParticleDurationInfinity);
    // The source key decides for both factors: without it the destination is not read and the
    // default pair stays.
    if (hasKey(d, "blendFuncSource")) {
        m_tBlendFunc.src = static_cast<GLenum>(d->valueForKey("blendFuncSource")->intValue());
        m_tBlendFunc.dst = static_cast<GLenum>(d->valueForKey("blendFuncDestination")->intValue());
    }
    m_tStartColor = color(d, "startColor");
    m_tStartColorVar = color(d, "startColorVariance");
    m_tEndColor = color(d, "finishColor");
    m_tEndColorVar = color(d, "finishColorVariance");
    m_fStartSize = number(d, "startParticleSize");
    m_fStartSizeVar = number(d, "startParticleSizeVariance");
    m_fEndSize = number(d, "finishParticleSize");
    m_fEndSizeVar = number(d, "finishParticleSizeVariance");
    setPosition(number(d, "sourcePositionx"), number(d, "sourcePositiony"));
    m_tPosVar = CCPoint(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));
    m_fStartSpin = number(d, "rotationStart");
    m_fStartSpinVar = number(d, "rotationStartVariance");
    m_fEndSpin = number(d, "rotationEnd");
    m_fEndSpinVar = number(d, "rotationEndVariance");
    int mode = d->valueForKey("emitterType")->intValue();
    if (mode != kCCParticleModeGravity && mode != kCCParticleModeRadius) {
        CCLog("CCParticleSystem: unknown \"emitterType\" %d", mode);
        return false;
    }
    m_nEmitterMode = static_cast<tCCEmitterMode>(mode);
    int positionType = d->valueForKey("positionType")->intValue();
    // A value out of range keeps the current position type, whereas an unknown emitter type fails
    // the load.
    if (positionType >= kCCPositionTypeFree && positionType <= kCCPositionTypeGrouped) {
        m_ePositionType = static_cast<tCCPositionType>(positionType);
    }

    m_tGravity = CCPoint(number(d, "gravityx"), number(d, "gravityy"));
    m_fSpeed = number(d, "speed");
    m_fSpeedVar = number(d, "speedVariance");
    m_fRadialAccel = number(d, "radialAcceleration");
    m_fRadialAccelVar = number(d, "radialAccelVariance");
    m_fTangentialAccel = number(d, "tangentialAcceleration");
    m_fTangentialAccelVar = number(d, "tangentialAccelVariance");
    m_bRotationIsDir = d->valueForKey("rotationIsDir")->boolValue();

    // In radius mode the particle starts at maxRadius and ends at minRadius, so it is drawn
    // inwards when the first is the larger.
    m_fStartRadius = number(d, "maxRadius");
    m_fStartRadiusVar = number(d, "maxRadiusVariance");
    m_fEndRadius = number(d, "minRadius");
    m_fEndRadiusVar = number(d, "minRadiusVariance");
    m_fRotatePerSecond = number(d, "rotatePerSecond");
    m_fRotatePerSecondVar = number(d, "rotatePerSecondVariance");

    // The life must be known before the rate is worked out: 200 particles living 4 seconds give 50
    // births a second. A life of 0 with no rate given leaves the rate at 0, and emit then creates
    // nothing.
    m_fLife = number(d, "particleLifespan");
    m_fLifeVar = number(d, "particleLifespanVariance");
    // Without a rate of its own the emitter refills the system as fast as particles die.
    m_fEmissionRate = hasKey(d, "emissionRate") ? number(d, "emissionRate")
                      : m_fLife > 0                ? m_uTotalParticles / m_fLife
                                                   : 0;
    return readTexture(d, dirname);
}

// Tries the sources in order: the file beside the list, the cache under the bare name, the search
// paths, and last the embedded picture. A list that gives neither a name nor data is valid and
// leaves the system without a new texture; one that gives either must yield a texture or the load
// fails.
bool CCParticleSystem::readTexture(CCDictionary* d, const std::string& dirname)
{
    std::string name = d->valueForKey("textureFileName")->m_sString;
    std::string data = d->valueForKey("textureImageData")->m_sString;
    if (name.empty() && data.empty()) {
        adjustBlendToTexture();
        return true;
    }
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    CCTexture2D* texture = nullptr;
    if (!name.empty()) {
        // A name that leads out of the list's folder is looked up through the search paths only.
        bool local = !dirname.empty() && !CCFileUtils::isAbsolutePath(name) && name.find("..") == std::string::npos;
        std::string beside = local ? dirname + name : std::string();
        if (!beside.empty() && files->isFileExist(beside)) texture = cache->addImage(beside.c_str());
        // The bare name is also the key handed to addUIImage below for an embedded picture, so the
        // cache is asked for it before the disk is searched again.
        if (!texture) texture = cache->textureForKey(name.c_str());
        if (!texture && files->isFileExist(files->fullPathForFilename(name))) texture = cache->addImage(name.c_str());
    }
    if (!texture && !data.empty()) {
        std::vector<unsigned char> bytes;
        CCImage* image = new CCImage();
        if (CCEmbeddedImage::decode(data, &bytes) && image->initWithImageData(bytes.data(), bytes.size())) {
            texture = cache->addUIImage(image, name.empty() ? nullptr : name.c_str());
        } else {
            CCLog("CCParticleSystem: \"textureImageData\" is not a base64 (optionally gzipped) PNG or JPEG picture");
        }
        // The image was made with new, so this function owns a reference and gives it up whether
        // or not the decoding worked.
        image->release();
    }
    if (!texture) {
        CCLog("CCParticleSystem: cannot load the texture %s", name.empty() ? "(embedded)" : name.c_str());
        return false;
    }
    bool blendGiven = hasKey(d, "blendFuncSource");
    // setTexture replaces the blend function with one chosen for the texture, so the pair read
    // from the list is saved first and put back afterwards.
    ccBlendFunc given = m_tBlendFunc;
    setTexture(texture);
    if (blendGiven) setBlendFunc(given);
    return true;
}

// Live particles sit at the front of the pool and survive a resize as far as they fit: with 100
// alive, a new total of 60 keeps the first 60. The emission rate is not recalculated.
void CCParticleSystem::setTotalParticles(unsigned int count)
{
    if (count == 0 || count > kCCParticleSystemMaxParticles) {
        CCLog("CCParticleSystem: a total of %u particles ignored; a system holds 1 to %u", count,
              static_cast<unsigned int>(kCCParticleSystemMaxParticles));
        return;
    }
    m_particles.resize(count);
    m_uTotalParticles = count;
    m_uParticleCount = std::min(m_uParticleCount, count);
}

// ---------------------------------------------------------------------------------------------------------------------
// Texture and blending

void CCParticleSystem::setTexture(CCTexture2D* texture)
{
    // Setting the same texture again returns early and so keeps a blend function chosen by the
    // caller.
    if (texture == m_pTexture) return;
    m_pTexture.reset(texture);
    m_tBlendFunc = texture && !texture->hasPremultipliedAlpha() ? kCCBlendFuncAlpha : kCCBlendFuncDefault;
    adjustBlendToTexture();
}

void CCParticleSystem::setBlendFunc(ccBlendFunc blendFunc)
{
    m_tBlendFunc = blendFunc;
    adjustBlendToTexture();
}

// Call it after every change of texture or blend function. With a premultiplied texture
// (GL_SRC_ALPHA, GL_ONE) becomes (GL_ONE, GL_ONE); the destination factor is left alone.
void CCParticleSystem::adjustBlendToTexture()
{
    m_bOpacityModifyRGB = m_pTexture && m_pTexture->hasPremultipliedAlpha();
    // Premultiplied texels already carry their alpha: weighting them by it again would darken the edges.
    if (m_bOpacityModifyRGB && m_tBlendFunc.src == GL_SRC_ALPHA) m_tBlendFunc.src = GL_ONE;
}

bool CCParticleSystem::isBlendAdditive() const
{
    // Additive blending is stored with a different source factor for premultiplied textures,
    // because adjustBlendToTexture rewrites it, so the test has to expect the rewritten one.
    GLenum src = m_bOpacityModifyRGB ? GL_ONE : GL_SRC_ALPHA;
    return m_tBlendFunc.src == src && m_tBlendFunc.dst == GL_ONE;
}

void CCParticleSystem::setBlendAdditive(bool additive)
{
    if (additive) setBlendFunc(ccBlendFunc{GL_SRC_ALPHA, GL_ONE});
    else setBlendFunc(m_bOpacityModifyRGB ? kCCBlendFuncDefault : kCCBlendFuncAlpha);
}

// ---------------------------------------------------------------------------------------------------------------------
// Emission and motion

void CCParticleSystem::stopSystem()
{
    // Only births end here; particles still alive go on moving in update until their time runs
    // out.
    m_bIsActive = false;
    m_fElapsed = m_fDuration;
    m_fEmitCounter = 0;
}

void CCParticleSystem::resetSystem()
{
    // Live particles vanish at once, since a count of 0 frees every slot; the old contents stay
    // until births overwrite them.
    m_bIsActive = true;
    m_fElapsed = 0;
    m_fEmitCounter = 0;
    m_uParticleCount = 0;
}

float CCParticleSystem::randomMinus1To1()
{
    return std::uniform_real_distribution<float>(-1.f, 1.f)(m_random);
}

void CCParticleSystem::update(float dt)
{
    // Age first, so that the slots of the particles dying now can take this frame's births.
    unsigned int i = 0;
    while (i < m_uParticleCount) {
        tCCParticle& particle = m_particles[i];
        particle.timeToLive -= dt;
        if (particle.timeToLive > 0) {
            moveParticle(&particle, dt);
            ++i;
        } else {
            // The last live particle fills the gap, and i stays put because that particle has not
            // been aged yet. With 5 alive and slot 1 dying, slot 4 is copied to slot 1, the count
            // drops to 4 and slot 1 is handled next.
            particle = m_particles[m_uParticleCount - 1];
            --m_uParticleCount;
        }
    }
    // Births follow the ageing loop, so a new particle is first moved in the next update.
    if (m_bIsActive) emit(dt);
    postStep();

    // Kept as the last step: leaving the parent may drop the final reference to this node, so no
    // member may be touched after it.
    if (!m_bIsActive && m_uParticleCount == 0 && m_bIsAutoRemoveOnFinish) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void CCParticleSystem::emit(float dt)
{
    if (m_fEmissionRate > 0) {
        float interval = 1 / m_fEmissionRate;
        m_fEmitCounter += dt;
        // Time not used up by a birth is carried over, which keeps the rate independent of the
        // frame rate. At 50 births a second the interval is 0.02, so a dt of 0.05 yields two
        // particles and leaves 0.01 for the next frame.
        while (m_fEmitCounter >= interval && !isFull()) {
            m_fEmitCounter -= interval;
            addParticle();
        }
        if (isFull()) m_fEmitCounter = 0;  // a full system does not save up a burst for later
    }
    m_fElapsed += dt;
    // Tested after the births, so the frame that reaches the duration still emits. Elapsed time
    // counts even when the rate is 0.
    if (m_fDuration != kCCParticleDurationInfinity && m_fElapsed >= m_fDuration) stopSystem();
}

// The caller must make sure the system is not full, as emit does; otherwise the index would lie
// past the end of the pool.
void CCParticleSystem::addParticle()
{
    initParticle(&m_particles[m_uParticleCount]);
    ++m_uParticleCount;
}

void CCParticleSystem::initParticle(tCCParticle* p)
{
    p->timeToLive = std::max(0.f, m_fLife + m_fLifeVar * randomMinus1To1());
    // Deltas spread the change over the life; a particle with no life dies in its first step unchanged.
    float life = p->timeToLive > 0 ? p->timeToLive : 1;
    // Relative to the emitter's origin, not to the parent; drawPosition adds the shift for the
    // position type. In radius mode moveParticle replaces this value from angle and radius at the
    // first step.
    p->pos = m_tSourcePosition + CCPoint(m_tPosVar.x * randomMinus1To1(), m_tPosVar.y * randomMinus1To1());
    float r = randomMinus1To1(), g = randomMinus1To1(), b = randomMinus1To1(), a = randomMinus1To1();
    ccColor4F start = varied(m_tStartColor, m_tStartColorVar, r, g, b, a);
    r = randomMinus1To1(), g = randomMinus1To1(), b = randomMinus1To1(), a = randomMinus1To1();
    ccColor4F end = varied(m_tEndColor, m_tEndColorVar, r, g, b, a);
    p->color = start;
    // Changes are stored per second: alpha going from 1 to 0 over a life of 2 seconds gives -0.5.
    p->deltaColor = ccc4f((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                          (end.a - start.a) / life);

    float startSize = std::max(0.f, m_fStartSize + m_fStartSizeVar * randomMinus1To1());
    p->size = startSize;
    // This marker value means the size stays constant, and the end size variance is then ignored.
    if (m_fEndSize == kCCParticleStartSizeEqualToEndSize) {
        p->deltaSize = 0;
    } else {
        float endSize = std::max(0.f, m_fEndSize + m_fEndSizeVar * randomMinus1To1());
        p->deltaSize = (endSize - startSize) / life;
    }
    float startSpin = m_fStartSpin + m_fStartSpinVar * randomMinus1To1();
    float endSpin = m_fEndSpin + m_fEndSpinVar * randomMinus1To1();
    p->rotation = startSpin;
    p->deltaRotation = (endSpin - startSpin) / life;
    // Remembers where the origin was at birth, in the space that the position type calls for, so
    // that drawPosition can allow for movement of the node since then.
    p->startPos = currentOrigin();

    float angle = CC_DEGREES_TO_RADIANS(m_fAngle + m_fAngleVar * randomMinus1To1());
    if (m_nEmitterMode == kCCParticleModeGravity) {
        float speed = m_fSpeed + m_fSpeedVar * randomMinus1To1();
        p->dir = CCPoint(std::cos(angle) * speed, std::sin(angle) * speed);
        p->radialAccel = m_fRadialAccel + m_fRadialAccelVar * randomMinus1To1();
        p->tangentialAccel = m_fTangentialAccel + m_fTangentialAccelVar * randomMinus1To1();
        // Replaces the start spin with the heading: a direction of (0, 1) gives -90 degrees. It is
        // set at birth only; a path bent later by acceleration does not turn the particle, though
        // deltaRotation still does.
        if (m_bRotationIsDir) p->rotation = -CC_RADIANS_TO_DEGREES(std::atan2(p->dir.y, p->dir.x));
    } else {
        float startRadius = std::max(0.f, m_fStartRadius + m_fStartRadiusVar * randomMinus1To1());
        float endRadius = m_fEndRadius == kCCParticleStartRadiusEqualToEndRadius
                              ? startRadius
                              : std::max(0.f, m_fEndRadius + m_fEndRadiusVar * randomMinus1To1());
        p->radius = startRadius;
        p->deltaRadius = (endRadius - startRadius) / life;
        p->angle = angle;
        // Despite its name the field holds radians per second, matching p->angle: 90 degrees a
        // second is stored as about 1.571.
        p->degreesPerSecond = CC_DEGREES_TO_RADIANS(m_fRotatePerSecond + m_fRotatePerSecondVar * randomMinus1To1());
    }
}

void CCParticleSystem::moveParticle(tCCParticle* p, float dt)
{
    if (m_nEmitterMode == kCCParticleModeGravity) {
        CCPoint radial;
        float length = std::sqrt(p->pos.x * p->pos.x + p->pos.y * p->pos.y);
        // A particle exactly on the origin has no outward direction; skipping the division avoids
        // dividing by zero, and gravity alone acts on it.
        if (length > 0) radial = CCPoint(p->pos.x / length, p->pos.y / length);
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        CCPoint tangential(-radial.y, radial.x);
        CCPoint accel = radial * p->radialAccel + tangential * p->tangentialAccel + m_tGravity;
        // The velocity is updated before the position, which then uses the new value. From rest
        // with an acceleration of -10 and a dt of 0.1, the speed becomes -1 and the particle moves
        // by -0.1 in this same step.
        p->dir = p->dir + accel * dt;
        p->pos = p->pos + p->dir * dt;
    } else {
        p->angle += p->degreesPerSecond * dt;
        p->radius = std::max(0.f, p->radius + p->deltaRadius * dt);
        // The signs put the particle opposite to its angle: angle 0 with radius 50 lies at (-50,
        // 0).
        p->pos = CCPoint(-std::cos(p->angle) * p->radius, -std::sin(p->angle) * p->radius);
    }
    p->color.r = clamp01(p->color.r + p->deltaColor.r * dt);
    p->color.g = clamp01(p->color.g + p->deltaColor.g * dt);
    p->color.b = clamp01(p->color.b + p->deltaColor.b * dt);
    p->color.a = clamp01(p->color.a + p->deltaColor.a * dt);
    p->size = std::max(0.f, p->size + p->deltaSize * dt);
    p->rotation += p->deltaRotation * dt;
}

// ---------------------------------------------------------------------------------------------------------------------
// Positions

CCPoint CCParticleSystem::currentOrigin()
{
    // Free particles keep their birth origin in world space, relative ones in the parent's space,
    // and the remaining type needs none because its particles travel with the node.
    if (m_ePositionType == kCCPositionTypeFree) return convertToWorldSpace(CCPointZero);
    if (m_ePositionType == kCCPositionTypeRelative) return m_obPosition;
    return CCPointZero;
}

CCPoint CCParticleSystem::drawPosition(const tCCParticle& p, const CCAffineTransform& worldToNode,
                                       const CCPoint& parentPosition) const
{
    // Taking the world birth point back into the node's present space cancels the node's movement,
    // so particles already emitted stay where they were while the emitter moves on.
    if (m_ePositionType == kCCPositionTypeFree) return p.pos + CCPointApplyAffineTransform(p.startPos, worldToNode);
    // With startPos (100, 0) and parentPosition (130, 0) the particle shifts by -30, which undoes
    // the 30 units the node has moved within its parent.
    if (m_ePositionType == kCCPositionTypeRelative) return p.pos + (p.startPos - parentPosition);
    return p.pos;
}
