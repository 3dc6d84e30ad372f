#ifndef QV_CCNODERGBA_H
#define QV_CCNODERGBA_H

#include "CCNode.h"
#include "CCProtocols.h"

// The cascade rules shared by every colour-carrying node kind (colour nodes, colour layers, sprites, labels).
namespace ccCascade {
// The displayed colour or opacity the parent of `node` hands down: its displayed value when cascading is on for both
// (the parent carries colour and cascades), otherwise white / 255.
ccColor3B parentColorFor(CCNode* node);
GLubyte parentOpacityFor(CCNode* node);
// Passes displayed values on to every child that carries colour, in child order.
void colorToChildren(CCNode* node, const ccColor3B& displayed);
void opacityToChildren(CCNode* node, GLubyte displayed);
}  // namespace ccCascade

// Colour and opacity for any node kind.
//
// Displayed values are the real ones scaled by the parent's displayed values (truncated: real * parent / 255) when
// this node cascades; a cascading node passes its displayed values to its children that carry colour. Kinds that draw
// override colorChanged() to refresh their vertices.
template <class Base>
class CCRGBAMixin : public Base, public CCRGBAProtocol {
public:
    void setColor(const ccColor3B& color) override
    {
        _displayedColor = _realColor = color;
        if (_cascadeColorEnabled) updateDisplayedColor(ccCascade::parentColorFor(this));
        else colorChanged();
    }
    const ccColor3B& getColor() override { return _realColor; }
    const ccColor3B& getDisplayedColor() override { return _displayedColor; }
    GLubyte getDisplayedOpacity() override { return _displayedOpacity; }
    GLubyte getOpacity() override { return _realOpacity; }
    void setOpacity(GLubyte opacity) override
    {
        _displayedOpacity = _realOpacity = opacity;
        if (_cascadeOpacityEnabled) updateDisplayedOpacity(ccCascade::parentOpacityFor(this));
        else colorChanged();
    }
    void setOpacityModifyRGB(bool value) override { (void)value; }
    bool isOpacityModifyRGB() override { return false; }
    bool isCascadeColorEnabled() override { return _cascadeColorEnabled; }
    void setCascadeColorEnabled(bool enabled) override { _cascadeColorEnabled = enabled; }
    bool isCascadeOpacityEnabled() override { return _cascadeOpacityEnabled; }
    void setCascadeOpacityEnabled(bool enabled) override { _cascadeOpacityEnabled = enabled; }
    void updateDisplayedColor(const ccColor3B& parentColor) override
    {
        _displayedColor.r = static_cast<GLubyte>(_realColor.r * parentColor.r / 255);
        _displayedColor.g = static_cast<GLubyte>(_realColor.g * parentColor.g / 255);
        _displayedColor.b = static_cast<GLubyte>(_realColor.b * parentColor.b / 255);
        colorChanged();
        if (_cascadeColorEnabled) ccCascade::colorToChildren(this, _displayedColor);
    }
    void updateDisplayedOpacity(GLubyte parentOpacity) override
    {
        _displayedOpacity = static_cast<GLubyte>(_realOpacity * parentOpacity / 255);
        colorChanged();
        if (_cascadeOpacityEnabled) ccCascade::opacityToChildren(this, _displayedOpacity);
    }

protected:
    virtual void colorChanged() {}

    GLubyte _displayedOpacity = 255, _realOpacity = 255;
    ccColor3B _displayedColor = ccWHITE, _realColor = ccWHITE;
    bool _cascadeColorEnabled = false, _cascadeOpacityEnabled = false;
};

// The colour node.
class CCNodeRGBA : public CCRGBAMixin<CCNode> {
public:
    static CCNodeRGBA* create();
};

#endif
