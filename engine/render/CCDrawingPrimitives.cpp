/*
 * Draws simple shapes by turning each into a list of vertices and handing it to drawVertices(),
 * which sets up the program and issues one GL draw call. Colour, point size, the program and its
 * uniform locations live in one static state shared by these functions. The program is looked up
 * on the first draw and held until ccDrawFree(), after which the next draw looks it up again.
 * Outlines and points read the shared colour, while solid shapes pass their own.
 */
#include "CCDrawingPrimitives.h"

#include <cmath>
#include <vector>

#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

struct PrimitiveState {
    CCGLProgram* program = nullptr;
    // -1 is GL's value for a uniform that was not found, and the program's setters ignore it.
    GLint colorLocation = -1;
    GLint pointSizeLocation = -1;
    ccColor4F color = {1, 1, 1, 1};
    GLfloat pointSize = 1;
};

PrimitiveState& primitives()
{
    static PrimitiveState s;
    return s;
}

std::vector<ccVertex2F> toVertices(const CCPoint* points, unsigned int count)
{
    std::vector<ccVertex2F> vertices(count);
    for (unsigned int i = 0; i < count; ++i) vertices[i] = vertex2(points[i].x, points[i].y);
    return vertices;
}

// The common end of every shape. An empty vertex list or a missing program draws nothing, so
// callers need not check for either.
void drawVertices(GLenum mode, const std::vector<ccVertex2F>& vertices, const ccColor4F& color)
{
    ccDrawInit();
    PrimitiveState& s = primitives();
    if (!s.program || vertices.empty()) return;
    // The uniform setters below act on the program in use, so this must come first.
    s.program->use();
    s.program->setUniformsForBuiltins();
    // Passes the address of the first component as an array of four floats, which relies on r, g,
    // b and a lying next to each other in ccColor4F.
    s.program->setUniformLocationWith4fv(s.colorLocation, &color.r, 1);
    // The size is kept in points and scaled at each draw, so a later change of content scale takes
    // effect: 4 points at scale 2 become 8 pixels.
    s.program->setUniformLocationWith1f(s.pointSizeLocation, s.pointSize * CC_CONTENT_SCALE_FACTOR());
    ccGLPointVertices(ccVertexArrays().positions(vertices.data()));
    ccGLDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

void drawOutline(GLenum mode, const std::vector<ccVertex2F>& vertices)
{
    drawVertices(mode, vertices, primitives().color);
}

// Goes around the perimeter, so the same order serves a line loop and a triangle fan. Corners
// (0,0) and (4,2) give (0,0), (4,0), (4,2), (0,2).
std::vector<ccVertex2F> rectCorners(const CCPoint& origin, const CCPoint& destination)
{
    return {vertex2(origin.x, origin.y), vertex2(destination.x, origin.y), vertex2(destination.x, destination.y),
            vertex2(origin.x, destination.y)};
}

}  // namespace

void ccDrawInit()
{
    PrimitiveState& s = primitives();
    // Only a successful lookup is remembered; while the program is missing, each draw tries again
    // and logs again.
    if (s.program) return;
    s.program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    if (!s.program) {
        CCLog("ccDrawInit: the program %s is missing", kCCShader_Position_uColor);
        return;
    }
    // Holds a reference of its own, matched by the release in ccDrawFree().
    s.program->retain();
    s.colorLocation = s.program->getUniformLocationForName("u_color");
    s.pointSizeLocation = s.program->getUniformLocationForName("u_pointSize");
}

void ccDrawFree()
{
    PrimitiveState& s = primitives();
    CC_SAFE_RELEASE(s.program);
    s = PrimitiveState();
}

void ccDrawPoint(const CCPoint& point) { ccDrawPoints(&point, 1); }

void ccDrawPoints(const CCPoint* points, unsigned int numberOfPoints)
{
    // A count of zero needs no check here, since drawVertices() skips an empty list.
    if (points) drawOutline(GL_POINTS, toVertices(points, numberOfPoints));
}

void ccDrawLine(const CCPoint& origin, const CCPoint& destination)
{
    drawOutline(GL_LINES, {vertex2(origin.x, origin.y), vertex2(destination.x, destination.y)});
}

void ccDrawRect(CCPoint origin, CCPoint destination) { drawOutline(GL_LINE_LOOP, rectCorners(origin, destination)); }

void ccDrawSolidRect(CCPoint origin, CCPoint destination, ccColor4F color)
{
    drawVertices(GL_TRIANGLE_FAN, rectCorners(origin, destination), color);
}

void ccDrawPoly(const CCPoint* vertices, unsigned int numOfVertices, bool closePolygon)
{
    if (!vertices || numOfVertices < 2) return;
    drawOutline(closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP, toVertices(vertices, numOfVertices));
}

void ccDrawSolidPoly(const CCPoint* vertices, unsigned int numOfVertices, ccColor4F color)
{
    // A fan of n vertices fills n - 2 triangles, so five vertices make three and fewer than three
    // fill nothing.
    if (!vertices || numOfVertices < 3) return;
    drawVertices(GL_TRIANGLE_FAN, toVertices(vertices, numOfVertices), color);
}

void ccDrawCircle(const CCPoint& center, float radius, float angle, unsigned int segments, bool drawLineToCenter)
{
    ccDrawCircle(center, radius, angle, segments, drawLineToCenter, 1, 1);
}

// The scales apply to the offset from the centre after the angle is added, so an ellipse keeps its
// axes along x and y whatever the angle. Zero segments return early, before the division that
// gives the step.
void ccDrawCircle(const CCPoint& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                  float scaleX, float scaleY)
{
    if (segments == 0) return;
    std::vector<ccVertex2F> vertices;
    vertices.reserve(segments + 1);
    const float step = 2.0f * static_cast<float>(M_PI) / segments;
    for (unsigned int i = 0; i < segments; ++i) {
        float a = angle + step * i;
        // With four segments, radius 10, angle 0 and scales of 1, the offsets are about (10,0),
        // (0,10), (-10,0) and (0,-10).
        vertices.push_back(vertex2(center.x + radius * std::cos(a) * scaleX, center.y + radius * std::sin(a) * scaleY));
    }
    if (drawLineToCenter) vertices.push_back(vertex2(center.x, center.y));
    drawOutline(GL_LINE_LOOP, vertices);
}

void ccDrawQuadBezier(const CCPoint& origin, const CCPoint& control, const CCPoint& destination,
                      unsigned int segments)
{
    if (segments == 0) return;
    std::vector<ccVertex2F> vertices(segments + 1);
    // Includes both ends, so t runs from exactly 0 to exactly 1 and the curve meets origin and
    // destination; n segments therefore need n + 1 vertices.
    for (unsigned int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments, u = 1 - t;
        // With two segments the middle vertex has t = 0.5 and weights 0.25, 0.5, 0.25: from (0,0)
        // by control (2,4) to (4,0) it lands on (2,2).
        vertices[i] = vertex2(u * u * origin.x + 2 * u * t * control.x + t * t * destination.x,
                              u * u * origin.y + 2 * u * t * control.y + t * t * destination.y);
    }
    drawOutline(GL_LINE_STRIP, vertices);
}

void ccDrawCubicBezier(const CCPoint& origin, const CCPoint& control1, const CCPoint& control2,
                       const CCPoint& destination, unsigned int segments)
{
    if (segments == 0) return;
    std::vector<ccVertex2F> vertices(segments + 1);
    for (unsigned int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments, u = 1 - t;
        // The four weights add up to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125, so the
        // control points pull the curve without it generally passing through them.
        float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        vertices[i] = vertex2(a * origin.x + b * control1.x + c * control2.x + d * destination.x,
                              a * origin.y + b * control1.y + c * control2.y + d * destination.y);
    }
    drawOutline(GL_LINE_STRIP, vertices);
}

void ccDrawColor4F(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { primitives().color = ccc4f(r, g, b, a); }

void ccDrawColor4B(GLubyte r, GLubyte g, GLubyte b, GLubyte a)
{
    primitives().color = ccc4FFromccc4B(ccc4(r, g, b, a));
}

// Takes effect at the next draw, and stays until changed or until ccDrawFree() resets it to 1.
void ccPointSize(GLfloat pointSize) { primitives().pointSize = pointSize; }
