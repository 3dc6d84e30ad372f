#include "utils/NodeUtils.h"

#include <cmath>
#include <vector>

#include "CCActionManager.h"
#include "CCArray.h"
#include "CCClippingNode.h"
#include "CCDirector.h"
#include "CCDrawNode.h"
#include "CCGLProgram.h"
#include "CCImage.h"
#include "CCRenderTexture.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCSpriteBatchNode.h"
#include "CCTexture2D.h"
#include "CCTouchDispatcher.h"
#include "CCTouchHandler.h"
#include "sources/effect/aide/QVTexture2DMutable.h"
#include "utils/ImageUtils.h"

namespace {

const int kCirclePoints = 200;
const float kCircleStep = 0.03141593f;

template <class T>
T* autoreleased(T* object)
{
    object->autorelease();
    return object;
}

unsigned int pack(const GLubyte* rgba)
{
    return static_cast<unsigned int>(rgba[0]) | static_cast<unsigned int>(rgba[1]) << 8 |
           static_cast<unsigned int>(rgba[2]) << 16 | static_cast<unsigned int>(rgba[3]) << 24;
}

// The node's box in world space: its bounding box with the origin taken through its parent.
CCRect worldBox(CCNode* node)
{
    CCRect box = node->boundingBox();
    if (CCNode* parent = node->getParent()) box.origin = parent->convertToWorldSpace(box.origin);
    return box;
}

CCRect cascadeBox(CCNode* node)
{
    CCRect box = worldBox(node);
    if (CCArray* children = node->getChildren()) {
        for (CCObject* child : *children) box = box.unionWithRect(cascadeBox(static_cast<CCNode*>(child)));
    }
    return box;
}

// Draws into a fresh render texture cleared to transparent and reads one pixel of it; false when no target can be
// made.
template <class Draw>
bool readPixel(int width, int height, int x, int y, GLubyte* rgba, Draw draw)
{
    CCRenderTexture* target = CCRenderTexture::create(width, height);
    if (!target) return false;
    target->beginWithClear(0, 0, 0, 0);
    draw();
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    target->end();
    return true;
}

// The node visited with its point p (node space) at the target's origin, untransformed: anchor (0, 0), scale 1,
// rotation 0. Everything changed is put back.
bool readNodePixel(CCNode* node, const CCPoint& worldPoint, GLubyte* rgba)
{
    const CCPoint p = node->convertToNodeSpace(worldPoint);
    return readPixel(1, 1, 0, 0, rgba, [node, p] {
        const CCPoint position = node->getPosition();
        const CCPoint anchor = node->getAnchorPoint();
        const float scaleX = node->getScaleX(), scaleY = node->getScaleY();
        const float rotationX = node->getRotationX(), rotationY = node->getRotationY();
        node->setAnchorPoint(CCPointZero);
        node->setPosition(ccp(-p.x, -p.y));
        node->setScale(1);
        node->setRotation(0);
        node->visit();
        node->setAnchorPoint(anchor);
        node->setPosition(position);
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
        node->setRotationX(rotationX);
        node->setRotationY(rotationY);
    });
}

}  // namespace

CCClippingNode* NodeUtils::createClippingRound(float radius, const CCPoint& centre)
{
    CCPoint circle[kCirclePoints];
    for (int i = 0; i < kCirclePoints; ++i) {
        circle[i] = ccp(radius * std::cos(i * kCircleStep), radius * std::sin(i * kCircleStep));
    }
    CCDrawNode* stencil = CCDrawNode::create();
    const ccColor4F green = ccc4f(0, 1, 0, 1);
    stencil->drawPolygon(circle, kCirclePoints, green, 0, green);
    stencil->setPosition(centre);
    return CCClippingNode::create(stencil);
}

CCSpriteBatchNode* NodeUtils::createSpriteBatchNode() { return autoreleased(new CCSpriteBatchNode()); }

bool NodeUtils::initSpriteBatchNode(CCSpriteBatchNode* batch, const char* file, unsigned int capacity)
{
    return batch && file && batch->initWithFile(file, capacity);
}

CCScheduler* NodeUtils::createScheduler() { return autoreleased(new CCScheduler()); }

CCActionManager* NodeUtils::createActionManager() { return autoreleased(new CCActionManager()); }

CCTexture2D* NodeUtils::createTexture2D() { return autoreleased(new CCTexture2D()); }

void NodeUtils::setSpriteActionManager(CCNode* node, CCActionManager* actionManager)
{
    if (node && actionManager) node->setActionManager(actionManager);
}

void NodeUtils::setTextureAliasTexParameters(CCTexture2D* texture)
{
    if (texture) texture->setAliasTexParameters();
}

QVTexture2DMutable* NodeUtils::createTexture2DMutable(const CCSize& size, CCTexture2DPixelFormat pixelFormat)
{
    const unsigned int bytes = QVPixelCodec(pixelFormat).bytesPerPixel();
    if (!(size.width >= 1 && size.height >= 1) || bytes == 0) return nullptr;
    const unsigned int wide = static_cast<unsigned int>(size.width), high = static_cast<unsigned int>(size.height);
    const std::vector<unsigned char> white(static_cast<size_t>(wide) * high * bytes, 0xFF);
    auto* texture = new QVTexture2DMutable();
    if (!texture->initWithData(white.data(), pixelFormat, wide, high, size)) {
        texture->release();
        return nullptr;
    }
    return autoreleased(texture);
}

QVTexture2DMutable* NodeUtils::createTexture2DMutable(const char* file, CCTexture2DPixelFormat pixelFormat)
{
    return file ? QVTexture2DMutable::create(file, pixelFormat) : nullptr;
}

void NodeUtils::setTexturePixelAt(QVTexture2DMutable* texture, const CCPoint& point, const ccColor4B& colour)
{
    if (texture) texture->setPixelAt(point, colour);
}

void NodeUtils::applyTexture(QVTexture2DMutable* texture)
{
    if (texture) texture->apply();
}

CCTexture2D* NodeUtils::copyTextureMutable(QVTexture2DMutable* texture, bool copyPixels)
{
    if (!texture) return nullptr;
    CCTexture2D* copy = texture->copyMutable(copyPixels);
    return copy ? autoreleased(copy) : nullptr;
}

bool NodeUtils::isTouchInAlpha(CCNode* node, const CCPoint& worldPoint, bool useCascadeBox)
{
    if (!node || !(useCascadeBox ? cascadeBox(node) : worldBox(node)).containsPoint(worldPoint)) return false;
    GLubyte rgba[4] = {};
    return readNodePixel(node, worldPoint, rgba) && pack(rgba) == 0;
}

bool NodeUtils::isTouchInAlpha2(CCNode* node, const CCPoint& worldPoint)
{
    if (!node) return false;
    const CCPoint p = node->convertToNodeSpace(worldPoint);
    const CCSize size = node->getContentSize();
    const float x = std::trunc(p.x), y = std::trunc(p.y);
    if (!(x >= 0 && y >= 0 && x < size.width && y < size.height)) return false;
    GLubyte rgba[4] = {};
    const int width = static_cast<int>(std::ceil(size.width)), height = static_cast<int>(std::ceil(size.height));
    return readPixel(width, height, static_cast<int>(x), static_cast<int>(y), rgba, [node] { node->draw(); }) &&
           rgba[3] < 5;
}

unsigned int NodeUtils::getPixelColorAtNode(CCNode* node, const CCPoint& worldPoint)
{
    if (!node || !worldBox(node).containsPoint(worldPoint)) return 0;
    GLubyte rgba[4] = {};
    return readNodePixel(node, worldPoint, rgba) ? pack(rgba) : 0;
}

unsigned int NodeUtils::getPixelColorAtScreenLocation(const CCPoint& screenPoint)
{
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene) return 0;
    GLubyte rgba[4] = {};
    const bool read = readPixel(1, 1, 0, 0, rgba, [scene, screenPoint] {
        const CCPoint position = scene->getPosition();
        scene->setPosition(ccp(position.x - screenPoint.x, position.y - screenPoint.y));
        scene->visit();
        scene->setPosition(position);
    });
    return read ? pack(rgba) : 0;
}

unsigned int NodeUtils::getPixelColorAtImageLocation(const char* file, const CCPoint& point)
{
    if (!file) return 0;
    CCImage image;
    if (!image.initWithImageFile(file)) return 0;
    return ImageUtils::getColor4B(&image, point.x + 1, point.y + 1);
}

bool NodeUtils::changeTouchPriority(CCNode* node, int priority)
{
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    CCTouchHandler* handler = node && dispatcher ? dispatcher->findHandler(node) : nullptr;
    if (!handler) return false;
    if (handler->getPriority() != priority) dispatcher->setPriority(priority, node);
    return true;
}

int NodeUtils::getTouchPriority(CCNode* node)
{
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    CCTouchHandler* handler = node && dispatcher ? dispatcher->findHandler(node) : nullptr;
    return handler ? handler->getPriority() : 0;
}

void NodeUtils::drawSetup(CCNode* node)
{
    CCGLProgram* program = node ? node->getShaderProgram() : nullptr;
    if (!program) return;
    program->use();
    program->setUniformsForBuiltins();
}
