#ifndef QV_WIDGET_QVCHECKBOX_H
#define QV_WIDGET_QVCHECKBOX_H

#include "CCNodeRGBA.h"
#include "widget/QVCheckableProtocol.h"
#include "widget/QVLongClickableProtocol.h"
#include "widget/QVWidgetNode.h"
#include "widget/QVWidgetProtocols.h"

class CCSprite;
class CCSpriteFrame;
class CCTexture2D;

namespace qvframework {
namespace widget {

// A check box with six images for checked or not, pressed or not, disabled or not. One image shows at a time:
//   enabled at rest: normal / checked;  pressed inside: normal press / checked press (else the rest image);
//   disabled: disabled normal / disabled checked (else normal / checked).
// The normal image sets the box's size. Texture setters of the other five hide their image; their sprite-frame
// setters leave it visible until the next state change. A tap inside flips the state (reported to the check handler,
// after the siblings of its exclusion group were unchecked and reported), then clicks. A held finger long-clicks.
class QVCheckBox : public QVWidgetNode<CCNodeRGBA>,
                   public QVCheckableProtocol,
                   public QVClickableProtocol,
                   public QVLongClickableProtocol {
public:
    static QVCheckBox* create();
    QVCheckBox();
    bool init() override;

    void setChecked(bool checked) override;
    void setEnabled(bool enabled) override;
    void setContentSize(const CCSize& size) override;

    // File setters ignore a null or empty name or a file that does not load.
    virtual void setNormalImage(const char* file);
    virtual void setNormalPressImage(const char* file);
    virtual void setCheckedImage(const char* file);
    virtual void setCheckedPressImage(const char* file);
    virtual void setDisabledNormalImage(const char* file);
    virtual void setDisabledCheckedImage(const char* file);
    virtual void setNormalSpriteFrame(CCSpriteFrame* frame);
    virtual void setNormalPressSpriteFrame(CCSpriteFrame* frame);
    virtual void setCheckedSpriteFrame(CCSpriteFrame* frame);
    virtual void setCheckedPressSpriteFrame(CCSpriteFrame* frame);
    virtual void setDisabledNormalSpriteFrame(CCSpriteFrame* frame);
    virtual void setDisabledCheckedSpriteFrame(CCSpriteFrame* frame);
    virtual void setNormalTexture(CCTexture2D* texture);
    virtual void setNormalPressTexture(CCTexture2D* texture);
    virtual void setCheckedTexture(CCTexture2D* texture);
    virtual void setCheckedPressTexture(CCTexture2D* texture);
    virtual void setDisabledNormalTexture(CCTexture2D* texture);
    virtual void setDisabledCheckedTexture(CCTexture2D* texture);
    virtual void setNormalSpriteFrameName(const char* name);
    virtual void setNormalPressSpriteFrameName(const char* name);
    virtual void setCheckedSpriteFrameName(const char* name);
    virtual void setCheckedPressSpriteFrameName(const char* name);
    virtual void setDisabledNormalSpriteFrameName(const char* name);
    virtual void setDisabledCheckedSpriteFrameName(const char* name);

    // The image of a kind, for inspection: null when it was never given.
    enum ImageKind { kNormal, kNormalPress, kChecked, kCheckedPress, kDisabledNormal, kDisabledChecked, kImageKinds };
    CCSprite* getImage(ImageKind kind) const { return m_images[kind]; }

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;

private:
    void setImageTexture(ImageKind kind, CCTexture2D* texture);
    void setImageSpriteFrame(ImageKind kind, CCSpriteFrame* frame);
    void setImageFile(ImageKind kind, const char* file);
    void setImageFrameName(ImageKind kind, const char* name);
    void adoptImage(ImageKind kind, CCSprite* image);
    void centre(CCSprite* image);
    // Shows the one image for the state and hides the rest.
    void applyLook(bool enabled, bool checked, bool pressed);
    bool hasPressImage() const;

    CCSprite* m_images[kImageKinds] = {};
};

}  // namespace widget
}  // namespace qvframework

#endif
