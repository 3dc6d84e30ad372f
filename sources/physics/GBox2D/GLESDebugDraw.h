#ifndef QV_GBOX2D_GLESDEBUGDRAW_H
#define QV_GBOX2D_GLESDEBUGDRAW_H

#include <box2d/b2_draw.h>

struct b2AABB;

namespace gbox2d {

// Box2D's debug drawing in flat colours through the engine's drawing primitives (the stock program
// "ShaderPosition_uColor": position at attribute 0, colour in "u_color"), in points of the current model-view: every
// Box2D coordinate (metres) is multiplied by the ratio. Each outline, fill, segment or point is one draw call.
//
// Solid shapes are filled with half the colour at alpha 0.5 (premultiplied) under the outline in the full colour.
// Circles are 16-sided. The drawing leaves the primitives' current colour at the last colour used.
class GLESDebugDraw : public b2Draw {
public:
    GLESDebugDraw() = default;
    explicit GLESDebugDraw(float ratio) : m_ratio(ratio) {}

    float getRatio() const { return m_ratio; }

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    // A red segment along the rotation's x axis and a green one along its y axis, 0.4 m each.
    void DrawTransform(const b2Transform& xf) override;
    // The size is not used: points have the primitives' current size.
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;
    // Outline through lower-left, lower-right, upper-right and upper-left.
    void DrawAABB(const b2AABB* box, const b2Color& color);
    void DrawString(int x, int y, const char* text) { (void)x; (void)y; (void)text; }

    static constexpr int kCircleSegments = 16;

private:
    float m_ratio = 1.0f;
};

}  // namespace gbox2d

#endif
