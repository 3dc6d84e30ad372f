#ifndef QV_WIDGET_QVCOLORVIEW_H
#define QV_WIDGET_QVCOLORVIEW_H

#include "CCNodeRGBA.h"
#include "widget/QVClickableWidget.h"

namespace qvframework {
namespace widget {

// A solid rectangle, one triangle strip of four coloured vertices drawn with "ShaderPositionColor", with click and
// long click. Factories leave it touch-disabled. Colour and opacity cascade like any colour node; the drawn colour
// (updateColor) follows every change at once, also one cascaded from the parent. Cascading starts off.
class QVColorView : public QVClickableWidget<CCNodeRGBA>, public CCBlendProtocol {
public:
    // Transparent black.
    static QVColorView* create();
    static QVColorView* create(const ccColor4B& color);

    bool init() override;
    virtual bool initWithColor(const ccColor4B& color);

    void setContentSize(const CCSize& size) override;
    void draw() override;
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    // Writes the displayed colour and opacity into the four vertices.
    virtual void updateColor();

    // Vertex order: (0, 0), (w, 0), (0, h), (w, h).
    const ccColor4F* getVertexColors() const { return m_colors; }

protected:
    void colorChanged() override { updateColor(); }

    ccBlendFunc m_blendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    ccVertex2F m_vertices[4] = {};
    ccColor4F m_colors[4] = {};
};

}  // namespace widget
}  // namespace qvframework

#endif
