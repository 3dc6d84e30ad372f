/*
 * Captures a node's drawing in a window-sized texture and then draws that texture through a mesh
 * supplied by a subclass. initWithSize() must succeed first, since it makes the texture, grabber
 * and program that drawing uses without checking. Each frame beforeDraw() and afterDraw() work as
 * a pair around the node's drawing, the second restoring the viewport saved by the first.
 */
#include "CCGridBase.h"

#include <cmath>

#include "CCCamera.h"
#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCGrabber.h"
#include "CCMatrixStack.h"
#include "CCNode.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "ccGLStateCache.h"
#include "ccTypes.h"

CCGridBase::CCGridBase() = default;

CCGridBase::~CCGridBase()
{
    // Runs before the members are destroyed, so this grid's reference to the texture still stands
    // while the grabber goes. The program comes from the shared cache and is not deleted here.
    delete m_pGrabber;
}

bool CCGridBase::initWithSize(const ccGridSize& gridSize)
{
    if (gridSize.x <= 0 || gridSize.y <= 0) {
        CCLog("CCGridBase: the grid size %dx%d is empty", gridSize.x, gridSize.y);
        return false;
    }
    CCSize size = CCDirector::sharedDirector()->getWinSizeInPixels();
    unsigned int wide = static_cast<unsigned int>(size.width), high = static_cast<unsigned int>(size.height);
    if (wide == 0 || high == 0) {
        CCLog("CCGridBase: the director has no window size yet");
        return false;
    }
    m_sGridSize = gridSize;
    m_obTextureSize = CCSize(static_cast<float>(wide), static_cast<float>(high));
    // The subclass reads the step and texture size when it builds the mesh, so both are set before
    // calculateVertexPoints(). A 960-pixel width in 10 columns gives a step of 96.
    m_obStep = CCPoint(m_obTextureSize.width / gridSize.x, m_obTextureSize.height / gridSize.y);
    // Done before any texture or framebuffer is made, so a grid that is too fine costs no GL
    // objects.
    if (!calculateVertexPoints()) {
        CCLog("CCGridBase: the grid size %dx%d needs too many vertices", gridSize.x, gridSize.y);
        return false;
    }
    m_pTexture.adopt(new CCTexture2D());
    if (!m_pTexture->initWithData(nullptr, kCCTexture2DPixelFormat_RGBA8888, wide, high, m_obTextureSize)) return false;
    m_pGrabber = new CCGrabber();
    if (!m_pGrabber->grab(m_pTexture)) return false;
    m_pShaderProgram = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
    return m_pShaderProgram != nullptr;
}

void CCGridBase::beforeDraw()
{
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);
    glViewport(0, 0, static_cast<GLsizei>(m_obTextureSize.width), static_cast<GLsizei>(m_obTextureSize.height));
    m_pGrabber->beforeRender();
}

void CCGridBase::afterDraw(CCNode* target)
{
    m_pGrabber->afterRender();
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);

    // A perspective view whose plane z = 0 is the window in pixels, one to one.
    float w = m_obTextureSize.width, h = m_obTextureSize.height;
    const float fovY = 60;
    // At this distance a 60 degree view spans exactly h at z = 0. For h = 640 the eye is at 320 /
    // tan(30°), about 554, with the near plane at about 5.5 and the far plane at about 1109.
    float zEye = h / 2 / std::tan(CC_DEGREES_TO_RADIANS(fovY / 2));
    ccglMatrixMode(kCCMatrixProjection);
    ccglPushMatrix();
    ccglLoadMatrix(CCMat4::perspective(fovY, w / h, zEye * 0.01f, zEye * 2));
    ccglMatrixMode(kCCMatrixModelView);
    ccglPushMatrix();
    ccglLoadMatrix(CCMat4::lookAt(w / 2, h / 2, zEye, w / 2, h / 2, 0, 0, 1, 0));
    CCCamera* camera = target->getCamera();
    if (camera->isDirty()) {
        float scale = CCDirector::sharedDirector()->getContentScaleFactor();
        // The look-at turns about the origin, so the anchor point is moved there and back around
        // it. World coordinates are in points and the mesh is in pixels, hence the scale.
        CCPoint pivot = target->convertToWorldSpace(target->getAnchorPointInPoints()) * scale;
        ccglTranslatef(pivot.x, pivot.y, 0);
        camera->locate();
        ccglTranslatef(-pivot.x, -pivot.y, 0);
    }

    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBindTexture2D(m_pTexture->getName());
    ccGLBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    blit();

    // Each pop acts on the current mode's stack, so both modes are selected in turn; model-view is
    // left current.
    ccglMatrixMode(kCCMatrixProjection);
    ccglPopMatrix();
    ccglMatrixMode(kCCMatrixModelView);
    ccglPopMatrix();
}
