/*
 * Cracks a sprite by building a grid of square cells, splitting those near the hit point, shifting
 * the corners at random and cutting the cells into separate triangles. Cells refer to corners by
 * index into m_pointList, so points are only appended while a crack is being built. The steps of
 * doCrack depend on their order: shared edge midpoints are matched by position, which works only
 * until the points are jittered. Afterwards only the triangles matter: generateDelayTimes gives
 * them their delays, updateBreakAction moves them, and each change of position is followed by a
 * full rebuild of both meshes.
 */
#include "sources/plugin/EffectNodes/CbreakSprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CCLog.h"
#include "CCTexture2D.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/ensMath.h"

namespace ens {

namespace {

// The same midpoint worked out from two neighbouring cells can differ by rounding, so corners are
// matched within this distance on each axis.
const float kSameCornerTolerance = 1e-4f;
const float kShrink = 1;

bool sameCorner(const CCPoint& a, const CCPoint& b)
{
    return std::fabs(a.x - b.x) < kSameCornerTolerance && std::fabs(a.y - b.y) < kSameCornerTolerance;
}

// Moves each corner inwards along its angle's bisector so that every edge lies `d` further in; a triangle whose
// incircle is no larger than d collapses to the incircle's centre.
void shrink(Ctri& tri, float d)
{
    // Both sides are squares, which saves a root. Moving the edges in by more than the incircle's
    // radius would turn the triangle inside out, hence the collapse to a point.
    const float r2 = calculateIncircleR2(tri.m_pos[0], tri.m_pos[1], tri.m_pos[2]);
    if (r2 <= d * d) {
        const CCPoint centre = calculateIncircleCenter(tri.m_pos[0], tri.m_pos[1], tri.m_pos[2]);
        tri.setPositions(centre, centre, centre);
        return;
    }
    // The new corners are kept apart until the end, because each one is worked out from the
    // unmoved positions of the other two.
    CCPoint moved[3];
    for (int k = 0; k < 3; ++k) {
        const CCPoint& p = tri.m_pos[k];
        const CCPoint u1 = unitVector(tri.m_pos[(k + 1) % 3] - p), u2 = unitVector(tri.m_pos[(k + 2) % 3] - p);
        const float cosA = u1.dot(u2);
        // The half-angle formula, sin(A/2) = sqrt((1 - cos A) / 2); max() guards against a cosine
        // that rounding has pushed just above 1.
        const float sinHalf = std::sqrt(std::max(0.0f, (1 - cosA) * 0.5f));
        // A corner must travel d / sin(A/2) for its edges to move by d: at a right angle and d = 1
        // that is about 1.41.
        moved[k] = sinHalf > 0 ? p + unitVector(u1 + u2) * (d / sinHalf) : p;
    }
    tri.setPositions(moved[0], moved[1], moved[2]);
}

// Lights an edge from the upper left and, half as strongly, from the upper right, and keeps the
// brighter result. The normal points to the right of the direction of travel, which is outwards
// for a counterclockwise triangle. An edge running left, such as a top edge, gets 3 * 0.707 + 0.5,
// about 2.62; one running right faces away from both lights and gets the floor of 0.5.
float lineShade(const CCPoint& from, const CCPoint& to)
{
    const CCPoint d = unitVector(to - from);
    const CCPoint n(d.y, -d.x);
    const CCPoint L1(0.70710677f, -0.70710677f), L2(-0.70710677f, -0.70710677f);
    const float k1 = 3 * -L1.dot(n), k2 = 1.5f * -L2.dot(n);
    const float s1 = k1 > 0 ? k1 + 0.5f : 0.5f, s2 = k2 > 0 ? k2 + 0.5f : 0.5f;
    return std::max(s1, s2);
}

}  // namespace

CbreakSprite* CbreakSprite::create(const char* file)
{
    return ccCreate<CbreakSprite>([file](CbreakSprite* s) { return s->init(file); });
}

bool CbreakSprite::init(const char* file)
{
    if (!file || !initWithFile(file)) return false;
    m_mesh.reset(Cmesh::create());
    m_meshWire.reset(CmeshWire::create());
    // No uniforms are attached by name, since drawing this program sets only the built-in ones.
    m_program.reset(CGLProgramWithUnifos::create("res/plg/en/s/break.vsh", "res/plg/en/s/break.fsh", {}));
    return m_program != nullptr;
}

void CbreakSprite::setGridSideLenMax(float side)
{
    // NaN fails this test as well; a refused value leaves the former side in place.
    if (side > 0) m_gridSideLenMax = side;
    else CCLog("CbreakSprite: a grid side of %g", side);
}

void CbreakSprite::setGridSideLenMin(float side)
{
    if (side > 0) m_gridSideLenMin = side;
    else CCLog("CbreakSprite: a grid side of %g", side);
}

int CbreakSprite::findRefinementPoint(const CCPoint& p) const
{
    // The search skips the original grid corners, since the midpoint of a cell's edge never
    // coincides with one.
    for (int i = m_gridPointCount; i < static_cast<int>(m_pointList.size()); ++i) {
        if (sameCorner(m_pointList[i], p)) return i;
    }
    return -1;
}

int CbreakSprite::refinementPoint(const CCPoint& p)
{
    const int found = findRefinementPoint(p);
    if (found >= 0) return found;
    m_pointList.push_back(p);
    return static_cast<int>(m_pointList.size()) - 1;
}

// Splits each live cell that is near enough to p and large enough, and tells whether any was
// split. Split cells stay in the list, marked as removed, so every later loop over the cells has
// to skip them.
bool CbreakSprite::refinePass(const CCPoint& p)
{
    bool split = false;
    // The count is taken before any child is appended, so children wait for the next pass.
    const size_t count = m_IDquadList.size();
    for (size_t i = 0; i < count; ++i) {
        // Copies, not references, here and for the corners below: the appends further down may
        // reallocate both lists.
        const CIDquad q = m_IDquadList[i];
        if (q.m_isRemoved) continue;
        const CCPoint LU = m_pointList[q.m_vIDLU], RU = m_pointList[q.m_vIDRU];
        const CCPoint LD = m_pointList[q.m_vIDLD], RD = m_pointList[q.m_vIDRD];
        const float side = RU.x - LU.x;
        const CCPoint c = (LU + RD) * 0.5f;
        // A cell splits when p is nearer to its centre than twice its side and half its side
        // exceeds the minimum. With sides 80 and 10, cells go to 40 and 20 and stop there, because
        // 10 is not above 10. If p is the centre itself, the quotient is infinite and passes.
        if (!(side / p.getDistance(c) > 0.5f && side * 0.5f > m_gridSideLenMin)) continue;
        m_IDquadList[i].m_isRemoved = true;
        split = true;
        // Among cells of one size, left and upper neighbours come earlier in the list, so only the
        // left and top midpoints can exist already. The right and bottom ones are new and are
        // appended without a search.
        const int left = refinementPoint((LU + LD) * 0.5f);
        const int top = refinementPoint((LU + RU) * 0.5f);
        m_pointList.push_back((RU + RD) * 0.5f);
        const int right = static_cast<int>(m_pointList.size()) - 1;
        m_pointList.push_back((LD + RD) * 0.5f);
        const int bottom = right + 1;
        m_pointList.push_back(c);
        const int centre = bottom + 1;
        auto child = [this](int lu, int ru, int ld, int rd) {
            CIDquad quad;
            quad.m_vIDLU = lu, quad.m_vIDRU = ru, quad.m_vIDLD = ld, quad.m_vIDRD = rd;
            m_IDquadList.push_back(quad);
        };
        // This order, left before right and upper before lower, keeps the neighbour rule above
        // true for the next pass.
        child(q.m_vIDLU, top, left, centre);
        child(left, centre, q.m_vIDLD, bottom);
        child(top, q.m_vIDRU, centre, right);
        child(centre, right, bottom, q.m_vIDRD);
    }
    return split;
}

// Records, for each live cell, the midpoints that a finer neighbour has put on its edges, or -1
// where there is none. One midpoint per edge is enough: the split distance of twice the side keeps
// cells that share an edge within one level of each other.
void CbreakSprite::findEdgeMidpoints()
{
    for (CIDquad& q : m_IDquadList) {
        if (q.m_isRemoved) continue;
        const CCPoint LU = m_pointList[q.m_vIDLU], RU = m_pointList[q.m_vIDRU];
        const CCPoint LD = m_pointList[q.m_vIDLD], RD = m_pointList[q.m_vIDRD];
        q.m_vIDL = findRefinementPoint((LU + LD) * 0.5f);
        q.m_vIDR = findRefinementPoint((RU + RD) * 0.5f);
        q.m_vIDU = findRefinementPoint((LU + RU) * 0.5f);
        q.m_vIDD = findRefinementPoint((LD + RD) * 0.5f);
    }
}

void CbreakSprite::jitterPoints()
{
    // Each point takes the side of the smallest live cell it is a corner of, so a point between
    // coarse and fine cells moves by the fine measure.
    std::vector<float> side(m_pointList.size(), std::numeric_limits<float>::infinity());
    for (const CIDquad& q : m_IDquadList) {
        if (q.m_isRemoved) continue;
        const float s = m_pointList[q.m_vIDRU].x - m_pointList[q.m_vIDLU].x;
        for (int id : {q.m_vIDLU, q.m_vIDRU, q.m_vIDLD, q.m_vIDRD}) side[id] = std::min(side[id], s);
    }
    std::vector<CCPoint> offsets(m_pointList.size());
    for (size_t i = 0; i < m_pointList.size(); ++i) {
        const float degrees = static_cast<float>(randomInteger() % 360);
        if (std::isinf(side[i])) continue;
        // The shift is a quarter of that side: the corners of a cell of side 80 move at most 20
        // each, so neighbours stay at least 40 apart.
        offsets[i] = rotateVector2(CCPoint(side[i] * 0.25f, 0), degrees);
    }
    for (size_t i = 0; i < m_pointList.size(); ++i) m_pointList[i] += offsets[i];
}

// Cuts a cell into two triangles if its edges are whole, otherwise into a fan around its centre
// with one more triangle for each midpoint: one midpoint gives 5, four give 8. Using the midpoints
// as corners keeps the pieces flush with the finer neighbour after jittering. The corners are
// listed counterclockwise as laid out on the grid, which lineShade's outward normal relies on.
void CbreakSprite::makeTriangles()
{
    auto add = [this](int a, int b, int c) {
        Ctri tri;
        tri.setPositions(m_pointList[a], m_pointList[b], m_pointList[c]);
        m_triList.push_back(tri);
    };
    for (const CIDquad& q : m_IDquadList) {
        if (q.m_isRemoved) continue;
        const int LU = q.m_vIDLU, RU = q.m_vIDRU, LD = q.m_vIDLD, RD = q.m_vIDRD;
        if (q.m_vIDL < 0 && q.m_vIDR < 0 && q.m_vIDU < 0 && q.m_vIDD < 0) {
            add(LU, LD, RD);
            add(LU, RD, RU);
            continue;
        }
        m_pointList.push_back((m_pointList[LU] + m_pointList[RD]) * 0.5f);
        const int c = static_cast<int>(m_pointList.size()) - 1;
        if (q.m_vIDL < 0) add(c, LU, LD);
        else add(c, LU, q.m_vIDL), add(c, q.m_vIDL, LD);
        if (q.m_vIDR < 0) add(c, RD, RU);
        else add(c, RD, q.m_vIDR), add(c, q.m_vIDR, RU);
        if (q.m_vIDU < 0) add(c, RU, LU);
        else add(c, q.m_vIDU, LU), add(c, RU, q.m_vIDU);
        if (q.m_vIDD < 0) add(c, LD, RD);
        else add(c, LD, q.m_vIDD), add(c, q.m_vIDD, RD);
    }
}

void CbreakSprite::shrinkTriangles()
{
    const CCSize size = getContentSize();
    for (Ctri& tri : m_triList) {
        shrink(tri, kShrink);
        for (int k = 0; k < 3; ++k) {
            // Taken from the shrunk corners, so the picture is trimmed at the cracks and not
            // squeezed. The y axis is flipped: in a picture 200 high, y = 50 gives 0.75. The fall
            // later changes only the positions, so each piece keeps its part of the picture.
            tri.m_texCoord[k] = CCPoint(tri.m_pos[k].x / size.width, 1 - tri.m_pos[k].y / size.height);
        }
    }
}

void CbreakSprite::rebuildMeshes()
{
    m_mesh->clear();
    m_meshWire->clear();
    auto v2 = [](const CCPoint& p) { return vertex2(p.x, p.y); };
    auto t2 = [](const CCPoint& p) { return tex2(p.x, p.y); };
    for (const Ctri& tri : m_triList) {
        int ids[3];
        for (int k = 0; k < 3; ++k) ids[k] = m_mesh->addVertex(v2(tri.m_pos[k]), t2(tri.m_texCoord[k]), tri.m_color[k]);
        m_mesh->addTriangle(ids[0], ids[1], ids[2]);
        for (int k = 0; k < 3; ++k) {
            const CCPoint& a = tri.m_pos[k];
            const CCPoint& b = tri.m_pos[(k + 1) % 3];
            const float shade = lineShade(a, b);
            const ccColor4F colour = ccc4f(shade, shade, shade, 1);
            // Every edge gets two vertices of its own, because edges that meet in a corner differ
            // in shade.
            const int first = m_meshWire->addVertex(v2(a), t2(tri.m_texCoord[k]), colour);
            const int second = m_meshWire->addVertex(v2(b), t2(tri.m_texCoord[(k + 1) % 3]), colour);
            m_meshWire->addLine(first, second);
        }
    }
    m_indexVBO.submit(*m_mesh, GL_DYNAMIC_DRAW);
    m_indexVBOWire.submit(*m_meshWire, GL_DYNAMIC_DRAW);
}

void CbreakSprite::doCrack(const CCPoint& point)
{
    const float S = m_gridSideLenMax, m = m_gridSideLenMin;
    // Written as negations so that NaN is refused too, before the present pieces are cleared. A
    // minimum above 0 is also what makes the refinement end.
    if (!(S > 0) || !(m > 0)) return;
    m_state = eState_crack;
    m_gridRowCount = m_gridColCount = m_gridPointCount = 0;
    m_pointList.clear();
    m_IDquadList.clear();
    m_triList.clear();
    const CCPoint p = CCPointApplyAffineTransform(point, parentToNodeTransform());
    const CCSize size = getContentSize();
    const float W = size.width, H = size.height;
    // Rows run from top to bottom. For a picture of 160 x 100 and S = 80, y takes 180, 100, 20 and
    // -60, and x runs from -80 to 240: 4 rows of 5 points.
    for (float y = H + S; y > -S; y -= S) {
        ++m_gridRowCount;
        m_gridColCount = 0;
        for (float x = -S; x <= W + S; x += S) {
            m_pointList.emplace_back(x, y);
            ++m_gridColCount;
        }
    }
    m_gridPointCount = static_cast<int>(m_pointList.size());
    for (int i = 0; i + 1 < m_gridRowCount; ++i) {
        for (int j = 0; j + 1 < m_gridColCount; ++j) {
            CIDquad q;
            // Points are stored row by row: with 5 columns, the cell at i = 1, j = 2 has the
            // corners 7, 8, 12 and 13.
            q.m_vIDLU = i * m_gridColCount + j;
            q.m_vIDRU = q.m_vIDLU + 1;
            q.m_vIDLD = q.m_vIDLU + m_gridColCount;
            q.m_vIDRD = q.m_vIDLD + 1;
            m_IDquadList.push_back(q);
        }
    }
    while (refinePass(p)) {
    }
    findEdgeMidpoints();
    jitterPoints();
    makeTriangles();
    shrinkTriangles();
    rebuildMeshes();
}

void CbreakSprite::generateDelayTimes(float minDelay, float maxDelay)
{
    // Without pieces there is no smallest or largest value to read below.
    if (m_triList.empty()) return;
    std::vector<float> d;
    for (const Ctri& tri : m_triList) {
        const float A = calculateTriangleArea(tri.m_pos[0], tri.m_pos[1], tri.m_pos[2]);
        // For random01() from 0 to 1 this varies the area by up to a sixth either way: 600 becomes
        // 500 to 700, so pieces of like size do not fall together.
        const float v = A + (random01() - 0.5f) * A / 3;
        // The power widens the differences: four times the area counts as eight times the value.
        d.push_back(std::pow(std::max(0.0f, v), 1.5f));
    }
    const auto range = std::minmax_element(d.begin(), d.end());
    const float dmin = *range.first, dmax = *range.second;
    for (size_t i = 0; i < m_triList.size(); ++i) {
        // Values of 0, 50 and 100 with delays from 1 to 3 give 1, 2 and 3 seconds. If all are
        // equal, each piece gets minDelay, which avoids dividing by zero.
        m_triList[i].m_fallOffDelay =
            dmax > dmin ? (d[i] - dmin) / (dmax - dmin) * (maxDelay - minDelay) + minDelay : minDelay;
    }
}

void CbreakSprite::updateBreakAction(float time, float dt, float acceleration)
{
    for (Ctri& tri : m_triList) {
        if (!(tri.m_fallOffDelay < time)) continue;
        // The speed changes before the position: from rest, with an acceleration of -100 and dt =
        // 0.1, the speed becomes -10 and the piece drops by 1 point in the same step.
        tri.m_vy += acceleration * dt;
        for (CCPoint& p : tri.m_pos) p.y += tri.m_vy * dt;
    }
    rebuildMeshes();
}

void CbreakSprite::reSet()
{
    m_state = eState_well;
    // A fall still running would otherwise go on stepping the sprite after the reset.
    stopAllActions();
    m_triList.clear();
    m_mesh->clear();
    m_meshWire->clear();
    // Submitting the emptied meshes clears the pieces from the buffers too. The grid's points and
    // cells stay until the next doCrack.
    m_indexVBO.submit(*m_mesh, GL_DYNAMIC_DRAW);
    m_indexVBOWire.submit(*m_meshWire, GL_DYNAMIC_DRAW);
}

void CbreakSprite::draw()
{
    // Both other states draw the pieces, so cracked and falling sprites share the path below.
    if (m_state == eState_well) {
        CCSprite::draw();
        return;
    }
    if (!m_program || !getTexture()) return;
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    m_program->use();
    m_program->setUniformsForBuiltins();
    ccGLBindTexture2D(getTexture()->getName());
    m_indexVBO.draw();
    if (m_isDrawDebug) drawWire();
}

void CbreakSprite::drawWire()
{
    if (!m_program) return;
    m_program->use();
    m_program->setUniformsForBuiltins();
    m_indexVBOWire.draw();
}

}  // namespace ens
