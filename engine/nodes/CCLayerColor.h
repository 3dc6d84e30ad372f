#ifndef QV_CCLAYERCOLOR_H
#define QV_CCLAYERCOLOR_H

#include "CCLayer.h"

// A layer filled with one colour (straight alpha, blended with GL_SRC_ALPHA / GL_ONE_MINUS_SRC_ALPHA by default).
class CCLayerColor : public CCLayerRGBA, public CCBlendProtocol {
public:
    static CCLayerColor* create();
    static CCLayerColor* create(const ccColor4B& color);
    // A layer of the given size instead of the window's.
    static CCLayerColor* create(const ccColor4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const ccColor4B& color, float width, float height);

    void draw() override;
    void setContentSize(const CCSize& size) override;
    void changeWidth(float width) { setContentSize(CCSize(width, m_obContentSize.height)); }
    void changeHeight(float height) { setContentSize(CCSize(m_obContentSize.width, height)); }

    void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }

protected:
    void colorChanged() override;

    ccBlendFunc m_tBlendFunc = kCCBlendFuncAlpha;
    ccVertex2F m_pSquareVertices[4];
    ccColor4F m_pSquareColors[4];
};

#endif
