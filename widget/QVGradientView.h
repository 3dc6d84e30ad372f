#ifndef QV_WIDGET_QVGRADIENTVIEW_H
#define QV_WIDGET_QVGRADIENTVIEW_H

#include "widget/QVColorView.h"

namespace qvframework {
namespace widget {

// A colour view blended linearly from a start colour (the view's own colour) to an end colour along a direction
// vector: with (0, -1) the start colour is at the top and the end colour at the bottom. Start and end opacities are
// scaled by the view's displayed opacity. Compressed interpolation (on by default) stretches the blend so that the
// corners reach the pure start and end colours; a zero vector draws the start colour alone.
class QVGradientView : public QVColorView {
public:
    // Opaque black to opaque black.
    static QVGradientView* create();
    // Vector (0, -1).
    static QVGradientView* create(const ccColor4B& start, const ccColor4B& end);
    static QVGradientView* create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);

    bool init() override;
    using QVColorView::initWithColor;  // the one-colour forms stay reachable beside the two-colour ones
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end);
    virtual bool initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);

    virtual void setStartColor(const ccColor3B& color) { setColor(color); }
    virtual const ccColor3B& getStartColor() { return getColor(); }
    virtual void setEndColor(const ccColor3B& color);
    virtual const ccColor3B& getEndColor() const { return m_endColor; }
    virtual void setStartOpacity(GLubyte opacity);
    virtual GLubyte getStartOpacity() const { return m_startOpacity; }
    virtual void setEndOpacity(GLubyte opacity);
    virtual GLubyte getEndOpacity() const { return m_endOpacity; }
    virtual void setVector(const CCPoint& vector);
    virtual const CCPoint& getVector() const { return m_vector; }
    virtual void setCompressedInterpolation(bool compressed);
    virtual bool isCompressedInterpolation() const { return m_compressedInterpolation; }

    void updateColor() override;

private:
    ccColor3B m_endColor = ccBLACK;
    GLubyte m_startOpacity = 255;
    GLubyte m_endOpacity = 255;
    CCPoint m_vector = CCPoint(0, -1);
    bool m_compressedInterpolation = true;
};

}  // namespace widget
}  // namespace qvframework

#endif
