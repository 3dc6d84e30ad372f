#ifndef QV_CCACTIONCOLOR_H
#define QV_CCACTIONCOLOR_H

#include "CCActionInterval.h"
#include "ccTypes.h"

// Fades, tints and blinks. Fades and tints work on targets that carry colour (CCRGBAProtocol) and leave other targets
// alone.

// Opacity from 0 to 255. Reverse: a fade out.
class CCFadeIn : public CCActionInterval {
public:
    static CCFadeIn* create(float duration);
    CCFadeIn* copy() const override;
    CCActionInterval* reverse() const override;
    void update(float t) override;
};

// Opacity from 255 to 0. Reverse: a fade in.
class CCFadeOut : public CCActionInterval {
public:
    static CCFadeOut* create(float duration);
    CCFadeOut* copy() const override;
    CCActionInterval* reverse() const override;
    void update(float t) override;
};

// Opacity from the target's opacity at the start to a value. No reverse.
class CCFadeTo : public CCActionInterval {
public:
    static CCFadeTo* create(float duration, GLubyte opacity);
    bool initWithDuration(float duration, GLubyte opacity);
    CCFadeTo* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    GLubyte m_toOpacity = 0;
    GLubyte m_fromOpacity = 0;
};

// Colour from the target's colour at the start to a colour. No reverse.
class CCTintTo : public CCActionInterval {
public:
    static CCTintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
    bool initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue);
    CCTintTo* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    ccColor3B m_to = {0, 0, 0};
    ccColor3B m_from = {0, 0, 0};
};

// Adds signed deltas to the colour channels (each result kept in 0..255). Reverse: the opposite deltas.
class CCTintBy : public CCActionInterval {
public:
    static CCTintBy* create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
    bool initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
    CCTintBy* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    GLshort m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
    GLshort m_fromR = 0, m_fromG = 0, m_fromB = 0;
};

// Hides and shows the target `times` times over the duration (hidden in the first half of each blink); the target's
// visibility at the start comes back at the stop. Reverse: the same blink.
class CCBlink : public CCActionInterval {
public:
    static CCBlink* create(float duration, unsigned int times);
    bool initWithDuration(float duration, unsigned int times);
    CCBlink* copy() const override;
    CCActionInterval* reverse() const override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;

private:
    unsigned int m_nTimes = 0;
    bool m_bOriginalVisible = true;
};

#endif
