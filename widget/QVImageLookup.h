#ifndef QV_WIDGET_QVIMAGELOOKUP_H
#define QV_WIDGET_QVIMAGELOOKUP_H

class CCSpriteFrame;
class CCTexture2D;

namespace qvframework {
namespace widget {

// The picture of a file through the texture cache, and a frame by name through the sprite-frame cache; null for a
// null or empty name, or one the cache cannot find.
CCTexture2D* textureNamed(const char* file);
CCSpriteFrame* frameNamed(const char* name);

}  // namespace widget
}  // namespace qvframework

#endif
