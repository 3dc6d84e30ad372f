#ifndef QV_CCANIMATION_H
#define QV_CCANIMATION_H

#include "CCObject.h"
#include "CCStrongRef.h"

class CCArray;
class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;
struct CCRect;

// One frame of a frame animation: a sprite frame (retained; may be null, which shows nothing new), how many delay units
// it lasts, and optional user data.
class CCAnimationFrame : public CCObject {
public:
    static CCAnimationFrame* create(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);
    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);
    ~CCAnimationFrame() override;

    CCSpriteFrame* getSpriteFrame() const { return m_pSpriteFrame; }
    void setSpriteFrame(CCSpriteFrame* frame);
    float getDelayUnits() const { return m_fDelayUnits; }
    void setDelayUnits(float units) { m_fDelayUnits = units; }
    CCDictionary* getUserInfo() const { return m_pUserInfo; }
    void setUserInfo(CCDictionary* userInfo);

    CCAnimationFrame* copy() const override;

private:
    CCStrongRef<CCSpriteFrame> m_pSpriteFrame;
    float m_fDelayUnits = 0;
    CCStrongRef<CCDictionary> m_pUserInfo;
};

// A list of animation frames with a delay per unit (seconds), played `loops` times by CCAnimate. The duration of one
// loop is the sum of the frames' delay units times the delay per unit.
class CCAnimation : public CCObject {
public:
    static CCAnimation* create();
    // Sprite frames (CCSpriteFrame) each lasting one unit of `delay` seconds, played once. Elements of another type are
    // skipped with a log line; a null array makes an empty animation.
    static CCAnimation* createWithSpriteFrames(CCArray* spriteFrames, float delay = 0);
    // Animation frames (CCAnimationFrame), played `loops` times.
    static CCAnimation* create(CCArray* animationFrames, float delayPerUnit, unsigned int loops = 1);
    ~CCAnimation() override;

    bool initWithSpriteFrames(CCArray* spriteFrames, float delay);
    bool initWithAnimationFrames(CCArray* animationFrames, float delayPerUnit, unsigned int loops);

    // One more frame of one unit.
    void addSpriteFrame(CCSpriteFrame* frame);
    // A frame showing the whole picture of a file; nothing (with a log line) when it cannot be loaded.
    void addSpriteFrameWithFileName(const char* fileName);
    void addSpriteFrameWithTexture(CCTexture2D* texture, const CCRect& rect);

    // CCAnimationFrame elements, in order.
    CCArray* getFrames() const { return m_pFrames; }
    float getDelayPerUnit() const { return m_fDelayPerUnit; }
    void setDelayPerUnit(float delay) { m_fDelayPerUnit = delay; }
    float getTotalDelayUnits() const { return m_fTotalDelayUnits; }
    float getDuration() const { return m_fTotalDelayUnits * m_fDelayPerUnit; }
    unsigned int getLoops() const { return m_uLoops; }
    void setLoops(unsigned int loops) { m_uLoops = loops; }
    // Whether the sprite shows the frame it had before once the animation stops.
    bool getRestoreOriginalFrame() const { return m_bRestoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }

    CCAnimation* copy() const override;

private:
    void addFrame(CCAnimationFrame* frame);

    CCStrongRef<CCArray> m_pFrames;
    float m_fDelayPerUnit = 0;
    float m_fTotalDelayUnits = 0;
    unsigned int m_uLoops = 1;
    bool m_bRestoreOriginalFrame = false;
};

#endif
