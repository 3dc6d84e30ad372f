#ifndef QV_WIDGET_QVLAYOUT_H
#define QV_WIDGET_QVLAYOUT_H

#include "CCNodeRGBA.h"
#include "widget/QVBackground.h"
#include "widget/QVWidgetNode.h"
#include "widget/QVWidgetProtocols.h"

class CCSprite;
class CCSpriteFrame;
class CCTexture2D;

namespace qvframework {
namespace widget {

// The container widget: it takes a touch only when one of its own child widgets does, and then drives that child
// for the rest of the touch. Children are hit-tested from the topmost (last) down; a child is offered the touch when
// it is a widget, visible, enabled, touch-enabled and its bounding box holds the point. The chosen child is retained
// while it holds the touch, so a handler may remove it, or the layout, from the tree.
//
// One background at a time (an image, a colour or a gradient), centred, behind every child.
class QVLayout : public QVWidgetNode<CCNodeRGBA>, public QVLayoutableProtocol {
public:
    static QVLayout* create();
    static QVLayout* create(const CCSize& size);
    ~QVLayout() override;

    // Cascading colour and opacity on, 300 x 300 points, anchored at its centre, at (0, 0).
    bool init() override;
    void setContentSize(const CCSize& size) override;
    // Depth first over widget children, as the window searches.
    CCObject* findWidgetById(const char* id);

    // A file that cannot be loaded leaves the background unchanged.
    void setBackgroundImage(const char* file);
    void setBackgroundTexture(CCTexture2D* texture);
    void setBackgroundSpriteFrame(CCSpriteFrame* frame);
    void setBackgroundSpriteFrameName(const char* name);
    CCSprite* getBackgroundImage() { return m_background.getImage(); }
    void removeBackgroundImage() { m_background.removeImage(); }
    void setBackgroundColor(const ccColor4B& color) { m_background.setColor(color); }
    void removeBackgroundColor() { m_background.removeColor(); }
    void setBackgroundGradient(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
    {
        m_background.setGradient(start, end, vector);
    }
    void removeBackgroundGradient() { m_background.removeGradient(); }
    void setBackgroundOpacity(GLubyte opacity) { m_background.setOpacity(opacity); }

    // True while a child widget holds the current touch and has not been interrupted.
    bool holdsTouch() const { return activeSelection() != nullptr; }

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;

protected:
    // Offers the touch to the children from the topmost down; the first that takes it becomes the selected widget.
    QVWidgetTouchModel offerToChildren(CCTouch* touch);
    // Makes the widget (or nothing) the selected one; the selected widget's node is retained.
    void select(QVWidget* widget, QVWidgetTouchModel model);
    // The selected widget when it still holds the touch (not interrupted), else null.
    QVWidget* activeSelection() const;

    QVWidget* m_selectedWidget = nullptr;
    QVWidgetTouchModel m_selectedModel = eWidgetTouchNone;

private:
    QVBackground m_background{this};
};

}  // namespace widget
}  // namespace qvframework

#endif
