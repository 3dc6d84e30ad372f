#ifndef QV_UTILS_NODEUTILS_H
#define QV_UTILS_NODEUTILS_H

#include "CCGeometry.h"
#include "CCTexture2D.h"

class CCActionManager;
class CCClippingNode;
class CCNode;
class CCScheduler;
class CCSpriteBatchNode;
class CCTexture2D;
class QVTexture2DMutable;

// Engine objects without a script constructor, pixel read-back and touch priorities for scripts (bound as
// NodeUtils). Render thread only; every object returned is autoreleased.
//
// Packed colours hold red in the lowest byte, then green, blue and alpha. Read-backs draw into an off-screen target
// and stall for one read: they are for single touches, not for every frame. Points are in world (GL) points unless
// stated; a null node or a read that cannot be made gives false or 0.
class NodeUtils {
public:
    // A clipping node whose stencil is a filled circle of 200 points of that radius, centred at centre.
    static CCClippingNode* createClippingRound(float radius, const CCPoint& centre);
    // Not initialised: initSpriteBatchNode gives it its picture.
    static CCSpriteBatchNode* createSpriteBatchNode();
    static bool initSpriteBatchNode(CCSpriteBatchNode* batch, const char* file, unsigned int capacity);
    static CCScheduler* createScheduler();
    static CCActionManager* createActionManager();
    static CCTexture2D* createTexture2D();
    static void setSpriteActionManager(CCNode* node, CCActionManager* actionManager);
    static void setTextureAliasTexParameters(CCTexture2D* texture);

    // Mutable textures: one of that size in points filled with bytes 0xFF (opaque white in RGBA8888), or the picture
    // file's pixels; null when the size has no pixels, the format keeps none, or the file does not decode.
    static QVTexture2DMutable* createTexture2DMutable(const CCSize& size, CCTexture2DPixelFormat pixelFormat);
    static QVTexture2DMutable* createTexture2DMutable(const char* file, CCTexture2DPixelFormat pixelFormat);
    // Sets one pixel of the texture's pixel buffer; the texture shows it after applyTexture.
    static void setTexturePixelAt(QVTexture2DMutable* texture, const CCPoint& point, const ccColor4B& colour);
    static void applyTexture(QVTexture2DMutable* texture);
    // A copy with its own pixel buffer (copyPixels), or a plain texture of the pixels; null when it cannot be made.
    static CCTexture2D* copyTextureMutable(QVTexture2DMutable* texture, bool copyPixels);

    // True when the node's pixel under the point is fully transparent. Outside the node's box (with its descendants'
    // boxes when useCascadeBox is set) it is false, and nothing is drawn. The node is drawn with its children, without
    // its position, anchor, scale and rotation, which it has again afterwards.
    static bool isTouchInAlpha(CCNode* node, const CCPoint& worldPoint, bool useCascadeBox);
    // True when the alpha of the node's own drawing (without children) under the point is below 5; false outside its
    // content size, whose far edges are outside.
    static bool isTouchInAlpha2(CCNode* node, const CCPoint& worldPoint);
    // The packed colour of the node's pixel under the point, drawn as isTouchInAlpha draws it; 0 outside its box.
    static unsigned int getPixelColorAtNode(CCNode* node, const CCPoint& worldPoint);
    // The packed colour of the running scene at the point; 0 without a running scene.
    static unsigned int getPixelColorAtScreenLocation(const CCPoint& screenPoint);
    // The packed colour of the picture file at column x and row y, from 0, rows in stored order (the top row first);
    // 0 outside the picture or when it does not decode.
    static unsigned int getPixelColorAtImageLocation(const char* file, const CCPoint& point);

    // False when the node has no touch handler; otherwise gives the handler that priority and returns true.
    static bool changeTouchPriority(CCNode* node, int priority);
    // 0 when the node has no touch handler.
    static int getTouchPriority(CCNode* node);
    // Makes the node's program current with its built-in uniforms, for a scripted draw of the node.
    static void drawSetup(CCNode* node);
};

#endif
