#ifndef QV_NODES_NUMBER_H
#define QV_NODES_NUMBER_H

#include <cstdint>

#include "CCSprite.h"

class CCTexture2D;

// The ways digits of a rolling counter reach their value.
enum {
    RollNumStyleNormal = 0,    // 4 pixels per tick: larger digits arrive later
    RollNumStyleSameTime = 1,  // every digit arrives after 16 ticks
    RollNumStyleSequence = 2,  // rolls as the normal style
};

// One digit of a rolling counter: a window onto a strip picture holding the digits 0 to 9 stacked from the top, one
// cell of width x height pixels each. setNumber rolls the window to the digit's cell, one step every 0.03 s.
//
// The strip is a texture of the digit's own (not shared through the texture cache), released with it.
class Number : public CCSprite {
public:
    static constexpr float kTickInterval = 0.03f;

    // Null when the picture cannot be loaded or the cell is empty.
    static Number* createWithProperties(int style, const char* file, const CCSize& size);
    ~Number() override;
    bool initWithFileAndSize(const char* file, const CCSize& size);

    // Digits outside 0..9 are clamped.
    void setNumber(int digit);

    int getCurrentDigit() const { return currentDigit; }
    // The top of the shown cell, in pixels from the strip's top.
    int getOffset() const { return offset; }
    bool isRolling() const { return rolling; }

private:
    void rollDown(float dt);
    void rollUp(float dt);
    void showOffset();
    void stopAt(SEL_SCHEDULE tick);

    int8_t currentDigit = 0;
    int offset = 0;
    int target = 0;
    int step = 4;
    int style = RollNumStyleNormal;
    CCTexture2D* strip = nullptr;
    int width = 0;
    int height = 0;
    bool rolling = false;
};

#endif
