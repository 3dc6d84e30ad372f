/*
 * Keeps at most one background node, of one of three kinds, as a child of the host. Each setter
 * first removes the other two kinds, then updates its own node or makes it, and finally attaches
 * and centres it. The pointers hold their own references, so a node that has lost its parent is
 * still valid and attach can put it back. The host must call layout after a size change, since
 * nothing here watches its size.
 */
#include "widget/QVBackground.h"

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "widget/QVGradientView.h"

namespace qvframework {
namespace widget {

namespace {

// Takes the pointer by reference so that it ends up null and the next setter makes a fresh node.
// The node leaves its parent before the background's own reference is dropped.
template <class Node>
void removeFromHost(Node*& node)
{
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

// The create calls give autoreleased nodes; this adds the reference that removeFromHost or the
// destructor gives back.
template <class Node>
Node* retained(Node* node)
{
    node->retain();
    return node;
}

CCPoint centreOf(CCNode* host)
{
    const CCSize& size = host->getContentSize();
    return CCPoint(size.width / 2, size.height / 2);
}

}  // namespace

// Gives back the background's own references without touching the host, so a node still in the
// host's tree lives on until the host drops it.
QVBackground::~QVBackground()
{
    for (CCNode* node : {static_cast<CCNode*>(m_image), static_cast<CCNode*>(m_color), static_cast<CCNode*>(m_gradient)}) {
        if (node) node->release();
    }
}

void QVBackground::attach(CCNode* node)
{
    if (node->getParent() == m_host) return;
    // A node can have one parent at a time, so it must leave another one before addChild.
    if (node->getParent()) node->removeFromParentAndCleanup(true);
    m_host->addChild(node, kZOrder);
}

void QVBackground::setTexture(CCTexture2D* texture)
{
    if (!texture) return;
    removeColor();
    removeGradient();
    if (m_image) {
        m_image->setTexture(texture);
        const CCSize size = texture->getContentSize();
        // Changing a sprite's texture does not change its rectangle. Going from a 128x128 picture
        // to a 64x32 one, the old rectangle would reach past the new picture, so it is set to (0,
        // 0, 64, 32).
        m_image->setTextureRect(CCRect(0, 0, size.width, size.height));
    } else {
        m_image = retained(CCSprite::createWithTexture(texture));
    }
    attach(m_image);
    m_image->setPosition(centreOf(m_host));
}

void QVBackground::setSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame) return;
    removeColor();
    removeGradient();
    if (m_image) {
        m_image->setDisplayFrame(frame);
    } else {
        m_image = retained(CCSprite::createWithSpriteFrame(frame));
    }
    attach(m_image);
    m_image->setPosition(centreOf(m_host));
}

void QVBackground::setColor(const ccColor4B& color)
{
    removeImage();
    removeGradient();
    if (m_color) {
        // A reused view takes the packed colour in two parts, red, green and blue as its colour
        // and alpha as its opacity. Its size stays as layout or its creation left it.
        m_color->setColor(ccc3(color.r, color.g, color.b));
        m_color->setOpacity(color.a);
    } else {
        m_color = retained(QVColorView::create(color));
        m_color->setTouchEnabled(false);
        m_color->setContentSize(m_host->getContentSize());
    }
    attach(m_color);
    m_color->setPosition(centreOf(m_host));
}

void QVBackground::setGradient(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    removeImage();
    removeColor();
    if (m_gradient) {
        m_gradient->setStartColor(ccc3(start.r, start.g, start.b));
        m_gradient->setEndColor(ccc3(end.r, end.g, end.b));
        m_gradient->setStartOpacity(start.a);
        m_gradient->setEndOpacity(end.a);
        m_gradient->setVector(vector);
    } else {
        m_gradient = retained(QVGradientView::create(start, end, vector));
        // Touches are switched off so that the view does not compete with the host for them.
        m_gradient->setTouchEnabled(false);
        m_gradient->setContentSize(m_host->getContentSize());
    }
    attach(m_gradient);
    m_gradient->setPosition(centreOf(m_host));
}

void QVBackground::setOpacity(GLubyte opacity)
{
    if (m_image) m_image->setOpacity(opacity);
    else if (m_color) m_color->setOpacity(opacity);
    else if (m_gradient) m_gradient->setOpacity(opacity);
}

void QVBackground::removeImage() { removeFromHost(m_image); }
void QVBackground::removeColor() { removeFromHost(m_color); }
void QVBackground::removeGradient() { removeFromHost(m_gradient); }

void QVBackground::layout()
{
    const CCPoint centre = centreOf(m_host);
    if (m_image) m_image->setPosition(centre);
    // The gradient view is also a QVColorView, so one loop serves both. The image above is moved
    // but keeps its own size.
    for (QVColorView* view : {m_color, static_cast<QVColorView*>(m_gradient)}) {
        if (!view) continue;
        view->setContentSize(m_host->getContentSize());
        view->setPosition(centre);
    }
}

}  // namespace widget
}  // namespace qvframework
