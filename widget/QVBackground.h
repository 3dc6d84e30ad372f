#ifndef QV_WIDGET_QVBACKGROUND_H
#define QV_WIDGET_QVBACKGROUND_H

#include "CCGeometry.h"
#include "ccTypes.h"

class CCNode;
class CCSprite;
class CCSpriteFrame;
class CCTexture2D;

namespace qvframework {
namespace widget {

class QVColorView;
class QVGradientView;

// The one background of a layout or a progress bar: an image, a solid colour or a gradient, each a child of the host
// at z-order -128, centred on it; setting one kind removes the others. The colour and gradient views are touch
// disabled and take the host's size. The background retains its node as well as the host's tree does, so a script
// that clears the host's children leaves it intact: the next change puts it back.
class QVBackground {
public:
    static const int kZOrder = -128;

    explicit QVBackground(CCNode* host) : m_host(host) {}
    ~QVBackground();
    QVBackground(const QVBackground&) = delete;
    QVBackground& operator=(const QVBackground&) = delete;

    // A null texture or frame leaves the background as it is.
    void setTexture(CCTexture2D* texture);
    void setSpriteFrame(CCSpriteFrame* frame);
    void setColor(const ccColor4B& color);
    void setGradient(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector);
    // The image if there is one, else the colour view, else the gradient view.
    void setOpacity(GLubyte opacity);
    void removeImage();
    void removeColor();
    void removeGradient();
    CCSprite* getImage() const { return m_image; }

    // Centres every kind on the host and gives the colour and gradient views its size.
    void layout();

private:
    // Makes the node the host's child again if something took it away.
    void attach(CCNode* node);

    CCNode* m_host;
    CCSprite* m_image = nullptr;
    QVColorView* m_color = nullptr;
    QVGradientView* m_gradient = nullptr;
};

}  // namespace widget
}  // namespace qvframework

#endif
