#ifndef QV_NODES_QVSTROKELABELTTF_H
#define QV_NODES_QVSTROKELABELTTF_H

#include "CCLabelTTF.h"
#include "CCNode.h"

class CCSprite;

// A TTF label with an outline, pre-rendered into a texture: the label drawn 24 times in the stroke colour around a
// circle of strokeSize points, then once in its own colour on top. The node is as large as the label plus the stroke
// on every side, and shows the result through one sprite child, anchored at `anchor` (setAnchorPoint sets that, not
// the node's own anchor).
//
// Every change renders again. The inner label is retained and never a child while a result sprite exists; when no
// render texture can be made the node shows the plain label instead.
class QVStrokeLabelTTF : public CCNode {
public:
    // Stroke 1.5 in black, centred, top-aligned.
    static QVStrokeLabelTTF* create(const char* text, const char* fontName, float fontSize);
    static QVStrokeLabelTTF* create(const char* text, const char* fontName, float fontSize, float strokeSize);
    static QVStrokeLabelTTF* create(const char* text, const char* fontName, float fontSize, float strokeSize,
                                    const ccColor3B& color, CCTextAlignment alignment,
                                    CCVerticalTextAlignment verticalAlignment);
    ~QVStrokeLabelTTF() override;
    bool initWithString(const char* text, const char* fontName, float fontSize, float strokeSize,
                        const ccColor3B& color, CCTextAlignment alignment, CCVerticalTextAlignment verticalAlignment);

    void setString(const char* text);
    void setColor(const ccColor3B& color);
    void setStrokeColor(const ccColor3B& color);
    void setStrokeSize(float size);
    void setAnchorPoint(const CCPoint& point) override;

    CCLabelTTF* getLabel() const { return label; }
    CCSprite* getStrokeSprite() const { return strokeSprite; }
    float getStrokeSize() const { return strokeSize; }

private:
    void updateStroke();
    // The plain label as the only child, when no render texture can be made.
    void showPlainLabel();

    float strokeSize = 1.0f;
    ccColor3B strokeColor = ccBLACK;
    CCSprite* strokeSprite = nullptr;  // a child
    CCLabelTTF* label = nullptr;       // retained
    CCPoint anchor{0.5f, 0.5f};
};

#endif
