/*
 * Converts Box2D's debug shapes from metres to points and draws them with the engine's primitives.
 * Circles become polygons, and boxes and transform axes go through DrawPolygon and DrawSegment, so
 * the ratio is applied once, in the methods that call the primitives. Each of those sets the
 * current colour just before it draws a line or point, since the primitives keep that colour as
 * shared state.
 */
#include "sources/physics/GBox2D/GLESDebugDraw.h"

#include <cmath>
#include <vector>

#include <box2d/b2_collision.h>

#include "CCDrawingPrimitives.h"

namespace gbox2d {

namespace {

// The alpha of the Box2D colour is ignored; outlines, segments and points are opaque.
ccColor4F full(const b2Color& c)
{
    return ccColor4F{c.r, c.g, c.b, 1.0f};
}

// The colour channels are scaled together with alpha: (1, 0.5, 0) becomes (0.5, 0.25, 0) at alpha
// 0.5.
ccColor4F half(const b2Color& c)
{
    return ccColor4F{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 0.5f};
}

void useColor(const ccColor4F& c)
{
    ccDrawColor4F(c.r, c.g, c.b, c.a);
}

}  // namespace

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    std::vector<CCPoint> points;
    points.reserve(static_cast<size_t>(vertexCount));
    for (int32 i = 0; i < vertexCount; ++i) points.emplace_back(vertices[i].x * m_ratio, vertices[i].y * m_ratio);
    useColor(full(color));
    ccDrawPoly(points.data(), static_cast<unsigned int>(points.size()), true);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color)
{
    std::vector<CCPoint> points;
    points.reserve(static_cast<size_t>(vertexCount));
    for (int32 i = 0; i < vertexCount; ++i) points.emplace_back(vertices[i].x * m_ratio, vertices[i].y * m_ratio);
    // The fill takes its colour as an argument, while the outline below uses the current colour,
    // so useColor is needed only for the outline.
    ccDrawSolidPoly(points.data(), static_cast<unsigned int>(points.size()), half(color));
    useColor(full(color));
    ccDrawPoly(points.data(), static_cast<unsigned int>(points.size()), true);
}

namespace {

std::vector<b2Vec2> circlePoints(const b2Vec2& center, float radius)
{
    std::vector<b2Vec2> points;
    points.reserve(GLESDebugDraw::kCircleSegments);
    const float step = 2.0f * b2_pi / GLESDebugDraw::kCircleSegments;
    for (int i = 0; i < GLESDebugDraw::kCircleSegments; ++i) {
        const float angle = step * static_cast<float>(i);
        points.push_back(center + radius * b2Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    const std::vector<b2Vec2> points = circlePoints(center, radius);
    DrawPolygon(points.data(), static_cast<int32>(points.size()), color);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color)
{
    const std::vector<b2Vec2> points = circlePoints(center, radius);
    DrawSolidPolygon(points.data(), static_cast<int32>(points.size()), color);
    // The line from the centre to the rim makes the body's rotation visible.
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color)
{
    useColor(full(color));
    ccDrawLine(CCPoint(p1.x * m_ratio, p1.y * m_ratio), CCPoint(p2.x * m_ratio, p2.y * m_ratio));
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf)
{
    const float axisLength = 0.4f;
    // The length is in metres: at a ratio of 32 each axis is 12.8 points long.
    DrawSegment(xf.p, xf.p + axisLength * xf.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(xf.p, xf.p + axisLength * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color)
{
    (void)size;
    useColor(full(color));
    ccDrawPoint(CCPoint(p.x * m_ratio, p.y * m_ratio));
}

void GLESDebugDraw::DrawAABB(const b2AABB* box, const b2Color& color)
{
    if (!box) return;
    const b2Vec2 corners[4] = {box->lowerBound, b2Vec2(box->upperBound.x, box->lowerBound.y), box->upperBound,
                               b2Vec2(box->lowerBound.x, box->upperBound.y)};
    DrawPolygon(corners, 4, color);
}

}  // namespace gbox2d
