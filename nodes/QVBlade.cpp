/*
 * Keeps a newest-first list of trail points and turns it into a textured triangle strip with
 * pointed ends. push and setPath change the path, cut it to pointLimit and rebuild the arrays
 * through buildStrip; draw first ages the trail from its old end, then submits the arrays as last
 * built. The flag willPop links the two sides: push lowers it and a frame with at least three
 * points raises it again. Path and arrays must change together, because draw takes its vertex
 * count from the path.
 */
#include "nodes/QVBlade.h"

#include <algorithm>
#include <cmath>

#include "CCGLProgram.h"
#include "CCPointArray.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

namespace {

const float kStep = QVBLADE_DISTANCE_TO_INTERPOLATE;

// The direction of (x, y) in radians; a vertical vector gives +-pi/2 and the zero vector 0.
float directionAngle(const CCPoint& v)
{
    if (v.x == 0) {
        if (v.y == 0) return 0;
        return v.y > 0 ? float(M_PI_2) : -float(M_PI_2);
    }
    if (v.y == 0 && v.x < 0) return -float(M_PI);
    double angle = std::atan(static_cast<double>(v.y) / v.x);
    // atan covers the right half plane, so vectors pointing left get half a turn more: (-1, -1)
    // gives pi/4 + pi = 5pi/4. Results above pi do no harm in a rotation.
    if (v.x < 0) angle += M_PI;
    return static_cast<float>(angle);
}

ccVertex2F toVertex(const CCPoint& p) { return vertex2(p.x, p.y); }

}  // namespace

QVBlade* QVBlade::create(int pointLimit)
{
    return ccCreate<QVBlade>([&](QVBlade* self) { return self->initWithMaximumPoint(pointLimit); });
}

QVBlade::~QVBlade()
{
    CC_SAFE_RELEASE(path);
    CC_SAFE_RELEASE(texture);
}

bool QVBlade::initWithMaximumPoint(int limit)
{
    // A strip needs two points at the least.
    if (limit < 2 || !CCNode::init()) return false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    pointLimit = limit;
    width = 5;
    // A full strip needs 2 * limit - 2 vertices; the rest is spare. buildStrip relies on some of
    // it, writing texCoords[2] even for two points, whose strip has two vertices.
    vertices.assign(static_cast<size_t>(2 * limit + 5), vertex2(0, 0));
    texCoords.assign(vertices.size(), vertex2(0, 0));
    texCoords[0] = vertex2(0, 0.5f);
    dimming = finishing = traceDecrease = false;
    willPop = true;
    traceThickness = 1;
    CCPointArray* points = CCPointArray::create(static_cast<unsigned int>(limit));
    CC_ASSIGN_RETAINED(path, points);
    return true;
}

void QVBlade::setPath(CCPointArray* points)
{
    if (!points) return;
    CC_ASSIGN_RETAINED(path, points);
    // This shortens the array that was passed in, not a copy.
    trimToLimit();
    buildStrip();
}

void QVBlade::setTexture(CCTexture2D* newTexture) { CC_ASSIGN_RETAINED(texture, newTexture); }

// The cap matters because getPath hands out the array, which can then grow past what the vertex
// arrays hold.
int QVBlade::usedPoints() const { return std::min(static_cast<int>(path->count()), pointLimit); }

int QVBlade::getStripVertexCount() const
{
    const int count = usedPoints();
    return count >= 2 ? 2 * count - 2 : 0;
}

void QVBlade::trimToLimit()
{
    while (static_cast<int>(path->count()) > pointLimit) path->removeControlPointAtIndex(path->count() - 1);
}

void QVBlade::push(const CCPoint& point)
{
    // Lowered before the checks, so an ignored point also holds off autoDim for a frame.
    willPop = false;
    if (dimming || !std::isfinite(point.x) || !std::isfinite(point.y)) return;
    if (path->count() == 0) {
        path->insertControlPoint(point, 0);
        return;
    }
    const CCPoint first = path->getControlPointAtIndex(0);
    const float d = point.getDistance(first);
    if (d < kStep) {
        path->insertControlPoint(point, 0);
    } else {
        // One part more than the whole steps that fit keeps gaps below kStep: a distance of 25
        // gives 3 gaps of 8.33, and exactly 10 gives 2 gaps of 5.
        const int n = static_cast<int>(std::floor(d / kStep)) + 1;
        const CCPoint step = (point - first) / static_cast<float>(n);
        // Only the newest pointLimit of the filled-in points can stay.
        for (int i = std::max(1, n - pointLimit + 1); i <= n; ++i) {
            // Inserting at the head while moving away from the old one keeps the newest point
            // first. The last insert uses the point itself, free of rounding. With n = 50 and a
            // limit of 20 the loop starts at 31.
            path->insertControlPoint(i == n ? point : first + step * static_cast<float>(i), 0);
        }
    }
    trimToLimit();
    buildStrip();
}

// Lays out a tip, two side vertices for each inner point and a second tip. Five points give index
// 0, the pairs 1-2, 3-4 and 5-6, and the tip at 7.
void QVBlade::buildStrip()
{
    const int count = usedPoints();
    if (count < 2) return;
    const std::vector<CCPoint>& points = path->getControlPoints();
    vertices[0] = toVertex(points[0]);
    CCPoint pre = points[0];
    CCPoint cur = points[1];
    for (int i = 0; i + 3 <= count; ++i) {
        // Narrows towards the old end: width 5 over 5 points gives 5, 4 and 3.
        const float narrowed = width - width / static_cast<float>(count) * static_cast<float>(i);
        const float thickness = (traceDecrease ? narrowed : width) * traceThickness;
        const float length = (cur - pre).getLength();
        const float angle = directionAngle(cur - pre);
        // The pair is laid out along the x axis from pre and then turned about pre, which puts it
        // on both sides of cur, square to the segment.
        vertices[2 * i + 1] = toVertex(CCPoint(pre.x + length, pre.y + thickness).rotateByAngle(pre, angle));
        vertices[2 * i + 2] = toVertex(CCPoint(pre.x + length, pre.y - thickness).rotateByAngle(pre, angle));
        texCoords[2 * i + 1] = vertex2(0.5f, 1);
        texCoords[2 * i + 2] = vertex2(0.5f, 0);
        pre = cur;
        cur = points[i + 2];
    }
    // Must follow the loop, which gave this pair 0.5, and precede the tail tip, which is also
    // index 1 when there are two points.
    texCoords[1] = vertex2(0.25f, 1);
    texCoords[2] = vertex2(0.25f, 0);
    vertices[2 * count - 3] = toVertex(cur);
    texCoords[2 * count - 3] = vertex2(0.75f, 0.5f);
}

void QVBlade::pop(int count)
{
    for (int i = 0; i < count && path->count() > 0; ++i) path->removeControlPointAtIndex(path->count() - 1);
    // With fewer than three points draw submits nothing, so the arrays may stay stale.
    if (path->count() >= 3) buildStrip();
}

void QVBlade::clear()
{
    path->removeAllControlPoints();
    dimming = false;
    if (!finishing) return;
    // Inside draw the parent is walking its children: leave it once the walk is over.
    if (drawing) scheduleOnce(schedule_selector(QVBlade::removeSelf), 0);
    else removeFromParentAndCleanup(true);
}

void QVBlade::removeSelf(float dt)
{
    (void)dt;
    removeFromParentAndCleanup(true);
}

void QVBlade::draw()
{
    drawing = true;
    if ((dimming && path->count() > 0) || (autoDim && willPop)) {
        pop(1);
        if (path->count() <= 2) clear();
    }
    drawing = false;
    // Counted after the ageing above, which may have shortened the path.
    const int count = usedPoints();
    if (count < 3) return;
    willPop = true;
    if (!texture || !m_pShaderProgram) return;
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ccGLBindTexture2D(texture->getName());
    ccGLPointVertices(ccVertexArrays().positions(vertices.data()).texCoords(texCoords.data()));
    ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * count - 2);
}
