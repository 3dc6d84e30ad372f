/*
 * Wraps the normal visit in a scissor box worked out anew on each visit, so changed crop values or
 * a moved layer take effect at the next one.
 */
#include "nodes/QVCropLayer.h"

#include <GLES2/gl2.h>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "ccMacros.h"

QVCropLayer* QVCropLayer::createWithCrop(float x, float y, float width, float height)
{
    return ccCreate<QVCropLayer>([&](QVCropLayer* layer) { return layer->initWithCrop(x, y, width, height); });
}

bool QVCropLayer::initWithCrop(float x, float y, float width, float height)
{
    if (!CCLayer::init()) return false;
    cropX = x;
    cropY = y;
    cropWidth = width;
    cropHeight = height;
    return true;
}

void QVCropLayer::visit()
{
    if (!isVisible()) return;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // Read before this layer sets its own box, which would otherwise overwrite the state to
    // restore.
    const bool enclosing = view->isScissorEnabled();
    const CCRect enclosingBox = view->getScissorRect();
    const CCPoint origin = convertToWorldSpace(CCPoint(cropX, cropY));
    const CCPoint far = convertToWorldSpace(CCPoint(cropX + cropWidth, cropY + cropHeight));
    glEnable(GL_SCISSOR_TEST);
    // The size is the difference of the two world corners, so at scale 2 a crop of 100 by 50
    // becomes 200 by 100.
    view->setScissorInPoints(origin.x, origin.y, far.x - origin.x, far.y - origin.y);
    CCLayer::visit();
    // Putting the outer box back keeps later siblings clipped by it; the test is switched off when
    // none was in force.
    if (enclosing) {
        view->setScissorInPoints(enclosingBox.origin.x, enclosingBox.origin.y, enclosingBox.size.width,
                                 enclosingBox.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}
