#ifndef QV_WIDGET_QVBUTTON_H
#define QV_WIDGET_QVBUTTON_H

#include "CCNodeRGBA.h"
#include "widget/QVLongClickableProtocol.h"
#include "widget/QVWidgetNode.h"
#include "widget/QVWidgetProtocols.h"

class CCSpriteFrame;
class CCTexture2D;

namespace qvframework {
namespace widget {

class QVLabel;

// A button showing one of three child images: normal at rest, selected while the finger is down inside it, disabled
// while it is disabled (an image that was never given is simply not shown). Images are plain sprites, or nine-slice
// sprites stretched to the button's size in nine-slice mode. A plain button takes the size of its normal image.
//
// Touches: taken transiently (an enclosing scroll view takes them over once the finger travels); lifting inside
// clicks; a held finger long-clicks when a long-click handler is set. Touch-life events report began, moved, ended
// and cancelled. An optional label (QVLabel, font size 25) sits at the centre plus the label offset; with cascade text
// size on in nine-slice mode the button's size follows the label's size plus the padding.
class QVButton : public QVWidgetNode<CCNodeRGBA>,
                 public QVClickableProtocol,
                 public QVLongClickableProtocol,
                 public QVTouchLifeProtocol {
public:
    static QVButton* create();
    // Null when normal is null or empty.
    static QVButton* create(const char* normal, const char* selected = nullptr, const char* disabled = nullptr);
    static QVButton* createWith9Sprite(const CCSize& size, const char* normal, const char* selected = nullptr,
                                       const char* disabled = nullptr);

    QVButton();
    ~QVButton() override;
    bool init() override;
    virtual bool initWith9Sprite(const CCSize& size, const char* normal, const char* selected, const char* disabled);
    virtual bool initWithFile(const char* normal, const char* selected, const char* disabled);

    void setEnabled(bool enabled) override;
    void setContentSize(const CCSize& size) override;

    // Label: made on first use.
    virtual QVLabel* getLabel();
    void setText(const char* text);
    const char* getText();
    void setTextFontName(const char* name);
    const char* getTextFontName();
    void setTextFontSize(float size);
    float getTextFontSize();
    void setTextColor(const ccColor3B& color);
    ccColor3B getTextColor();
    // Re-initialises the label; a size or font the label refuses leaves it as it was.
    void initText(const char* text, const char* fontName, float fontSize);
    // Moves the label by offset from where it is now; setContentSize puts it at the centre plus the last offset.
    void setLabelOffset(const CCPoint& offset);

    virtual bool isScale9Enabled() { return m_scale9Enabled; }
    // Images of the other kind are dropped, so the next setter makes one of the right kind.
    virtual void setScale9Enabled(bool enabled);
    virtual void setCascadeTextSizeEnabled(bool enabled, const CCSize& padding);

    // A null or empty name, or a file that does not load, leaves the image as it is.
    virtual void setNormalImage(const char* file);
    virtual void setSelectedImage(const char* file);
    virtual void setDisabledImage(const char* file);
    virtual void setNormalTexture(CCTexture2D* texture);
    virtual void setSelectedTexture(CCTexture2D* texture);
    virtual void setDisabledTexture(CCTexture2D* texture);
    virtual void setNormalSpriteFrameName(const char* name);
    virtual void setSelectedSpriteFrameName(const char* name);
    virtual void setDisabledSpriteFrameName(const char* name);
    virtual void setNormalSpriteFrame(CCSpriteFrame* frame);
    virtual void setSelectedSpriteFrame(CCSpriteFrame* frame);
    virtual void setDisabledSpriteFrame(CCSpriteFrame* frame);
    virtual CCNode* getNormalImage() { return m_normalImage; }
    virtual CCNode* getSelectedImage() { return m_selectedImage; }
    virtual CCNode* getDisabledImage() { return m_disabledImage; }

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;

protected:
    enum ImageKind { kNormal, kSelected, kDisabled };
    static void show(CCNode* image, bool visible);
    CCNode*& imageSlot(ImageKind kind);
    void setImageTexture(ImageKind kind, CCTexture2D* texture);
    void setImageSpriteFrame(ImageKind kind, CCSpriteFrame* frame);
    void placeNewImage(ImageKind kind, CCNode* image);
    void updateCascadeTextSize();

    CCNode* m_normalImage = nullptr;
    CCNode* m_selectedImage = nullptr;
    CCNode* m_disabledImage = nullptr;
    bool m_scale9Enabled = false;
    QVLabel* m_label = nullptr;
    CCPoint m_labelOffset;
    bool m_cascadeTextSizeEnabled = false;
    CCSize m_cascadeTextSizePadding;
};

}  // namespace widget
}  // namespace qvframework

#endif
