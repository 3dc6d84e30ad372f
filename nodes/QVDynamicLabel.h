#ifndef QV_NODES_QVDYNAMICLABEL_H
#define QV_NODES_QVDYNAMICLABEL_H

#include "CCLabelTTF.h"

// A TTF label showing a whole number that counts towards a target over a few frames: a tenth of the remaining
// distance per frame, then by ones over the last ten, and the target itself once two or fewer remain. It starts at
// "0"; the count runs only while the shown number differs from the target.
class QVDynamicLabel : public CCLabelTTF {
public:
    static QVDynamicLabel* create(const char* text, const char* fontName, float fontSize);
    static QVDynamicLabel* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                  CCTextAlignment hAlignment);
    static QVDynamicLabel* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                  CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);
    static QVDynamicLabel* createWithFontDefinition(const char* text, const ccFontDefinition& definition);

    void setDynamicValue(int value);
    int getDynamicValue() const { return dynamicValue; }
    bool isRolling() const { return rolling; }

private:
    // The label after any of the initialisers: at 0, not counting.
    static QVDynamicLabel* started(QVDynamicLabel* label);
    void countTick(float dt);
    void show(int value);

    int dynamicValue = 0;
    bool rolling = false;
};

#endif
