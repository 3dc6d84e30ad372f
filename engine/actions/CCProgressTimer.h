#ifndef QV_CCPROGRESSTIMER_H
#define QV_CCPROGRESSTIMER_H

#include <vector>

#include "CCNodeRGBA.h"
#include "ccTypes.h"
#include "CCStrongRef.h"

class CCSprite;

enum CCProgressTimerType {
    kCCProgressTimerTypeRadial,  // a sector growing clockwise from 12 o'clock around the midpoint
    kCCProgressTimerTypeBar,     // a rectangle growing from the midpoint along the bar change rate
};

// Shows a part of a sprite according to a percentage (0..100, clamped).
//
// The sprite (retained, not a child) gives texture, rectangle, colour and blend function; the timer takes its content
// size and draws the visible part itself with "ShaderPositionTextureColor". Midpoint and bar change rate are fractions
// of the sprite (0..1, clamped): radial timers turn around the midpoint; bar timers grow out of the midpoint by the
// percentage in the directions whose change rate is 1 (rate (1, 0) with midpoint (0, y) fills from the left, (0, 1)
// with (x, 1) from the top) and show the whole sprite along a direction whose rate is 0. Reverse direction turns a
// radial timer counter-clockwise and makes a bar timer show what lies on either side of the bar instead, along the
// direction with the larger change rate. Colour and opacity
// set on the timer go to the sprite.
class CCProgressTimer : public CCRGBAMixin<CCNode> {
public:
    // Null for a null sprite.
    static CCProgressTimer* create(CCSprite* sprite);
    bool initWithSprite(CCSprite* sprite);
    ~CCProgressTimer() override;

    CCProgressTimerType getType() const { return m_eType; }
    void setType(CCProgressTimerType type);
    float getPercentage() const { return m_fPercentage; }
    void setPercentage(float percentage);
    CCSprite* getSprite() const { return m_pSprite; }
    void setSprite(CCSprite* sprite);
    const CCPoint& getMidpoint() const { return m_tMidpoint; }
    void setMidpoint(const CCPoint& midpoint);
    const CCPoint& getBarChangeRate() const { return m_tBarChangeRate; }
    void setBarChangeRate(const CCPoint& rate);
    bool isReverseDirection() const { return m_bReverseDirection; }
    void setReverseDirection(bool reverse);

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override;
    void setOpacity(GLubyte opacity) override;
    GLubyte getOpacity() override;

    void draw() override;

private:
    void updateProgress();
    void updateRadial();
    void updateBar();
    void updateColor();
    // Corner `index` of the sprite in drawing order (clockwise from the top right, or counter-clockwise).
    CCPoint boundaryTexCoord(int index) const;
    ccTex2F textureCoordFromAlphaPoint(CCPoint alpha) const;
    ccVertex2F vertexFromAlphaPoint(CCPoint alpha) const;
    ccV2F_C4B_T2F vertexAt(const CCPoint& alpha) const;

    CCProgressTimerType m_eType = kCCProgressTimerTypeRadial;
    float m_fPercentage = 0;
    CCStrongRef<CCSprite> m_pSprite;
    CCPoint m_tMidpoint = CCPoint(0.5f, 0.5f);
    CCPoint m_tBarChangeRate = CCPoint(1, 1);
    bool m_bReverseDirection = false;
    std::vector<ccV2F_C4B_T2F> m_vertices;
    size_t m_nFirstStripCount = 0;  // reverse bars draw two strips: the first has this many vertices
};

#endif
