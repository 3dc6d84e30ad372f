/*
 * Builds, every frame, a mesh telling how much of a round light reaches the places around a convex
 * polygon. update() runs updateShadow(), which classifies the outline vertices by their tangents
 * to the light and stores four boundary rays and two crossing points; updateMesh() turns these
 * into penumbra, umbra and lit triangles. When no shadow can be built, makeFullWindowRectMesh()
 * supplies a fully lit rectangle instead. Either mesh goes to m_indexVBO for drawShadow(), while
 * draw() shows the polygon from a separate buffer filled once in init(). The geometry is in the
 * node's own space.
 */
#include "sources/plugin/EffectNodes/C2DSoftShadowObj.h"

#include <cmath>

#include "CCDirector.h"
#include "CCDrawingPrimitives.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/ensMath.h"

namespace ens {

namespace {

// A fan turns at most a full circle.
const int kMaxFanSteps = 8;

bool finite(const CCPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Side of direction e on which d lies, by the sign of the cross product: e = (1, 0) and d = (0, 1)
// give 1, so left. Only an exact zero is eOn.
eSideType sideOf(const CCPoint& e, const CCPoint& d)
{
    const float cross = e.cross(d);
    return cross == 0 ? eOn : (cross > 0 ? eLeftSide : eRightSide);
}

// Signed distance of c from the line start -> end, positive on its left.
float leftDistance(const CCPoint& c, const CCPoint& start, const CCPoint& end)
{
    // The direction has unit length, so the cross product is a distance: the line (0, 0) -> (10,
    // 0) and c = (3, 4) give 4.
    return unitVector(end - start).cross(c - start);
}

}  // namespace

C2DSoftShadowObj* C2DSoftShadowObj::create(const std::vector<CCPoint>& outline)
{
    Cpolygon polygon;
    polygon.m_pointList = outline;
    return ccCreate<C2DSoftShadowObj>([&](C2DSoftShadowObj* o) { return o->init(polygon); });
}

// The outline must be convex and counter-clockwise, as the fan below and the index walks in
// updateMesh() rely on it; only the point count is checked.
bool C2DSoftShadowObj::init(const Cpolygon& polygon)
{
    if (polygon.m_pointList.size() < 3 || !CCSprite::init()) return false;
    m_polygon = polygon;
    m_mesh.reset(Cmesh::create());
    m_pictureMesh.reset(Cmesh::create());
    CCTexture2D* picture = CCTextureCache::sharedTextureCache()->addImage("res/plg/en/i/2DSoftShadow.png");
    m_program.reset(CGLProgramWithUnifos::create(nullptr, "res/plg/en/s/2DSoftShadow.fsh", {"u_oneDivObjCount"}));
    if (!picture || !m_program) return false;
    setTexture(picture);
    // The picture fills the polygon as a fan from its first vertex, tiled by the picture's size.
    const CCSize tile = picture->getContentSize();
    // Texture coordinates pass 1 on outlines larger than the picture (x = 300 with a width of 128
    // gives 2.34), which is why GL_REPEAT is set below. Core OpenGL ES 2.0 repeats only textures
    // with power-of-two sides.
    for (const CCPoint& p : m_polygon.m_pointList) {
        m_pictureMesh->addVertex(vertex2(p.x, p.y), tex2(p.x / tile.width, p.y / tile.height), ccc4f(1, 1, 1, 1));
    }
    // A convex outline of n points gives n - 2 triangles: (0, 1, 2), (0, 2, 3) and (0, 3, 4) for
    // five.
    for (int i = 1; i + 1 < static_cast<int>(m_polygon.m_pointList.size()); ++i) m_pictureMesh->addTriangle(0, i, i + 1);
    picture->setTexParameters(GL_LINEAR, GL_LINEAR, GL_REPEAT, GL_REPEAT);
    m_pictureVBO.submit(*m_pictureMesh, GL_STATIC_DRAW);
    scheduleUpdate();
    return true;
}

// Goes through world space because light and object may have different parents; a light without a
// parent is taken to be in world space already. Needs m_light to be set.
CCPoint C2DSoftShadowObj::lightCentre() const
{
    CCPoint c = m_light->getPosition();
    if (m_light->getParent()) c = m_light->getParent()->convertToWorldSpace(c);
    return const_cast<C2DSoftShadowObj*>(this)->convertToNodeSpace(c);
}

bool C2DSoftShadowObj::updateShadow()
{
    // Forgets the last frame's vertices. A later failure can still leave some or all of the four
    // set, so the return value, not the indices, tells whether the rays are usable.
    m_leftUmbraPointID = m_rightUmbraPointID = m_leftPenumbraPointID = m_rightPenumbraPointID = -1;
    if (!m_light) return false;
    const std::vector<CCPoint>& P = m_polygon.m_pointList;
    const int n = static_cast<int>(P.size());
    const CCPoint c = lightCentre();
    const float R = m_light->getR();
    m_pointTypes.assign(n, CPointType());
    for (int i = 0; i < n; ++i) {
        // A vertex on the circle has no proper tangents.
        if (P[i].getDistance(c) <= R) return false;
        CCPoint T1, T2;
        calculateTangentPointsOfPointToCircle(c, R, P[i], &T1, &T2);
        const CCPoint e1 = T1 - P[i], e2 = T2 - P[i];
        // Each flag survives only if no other vertex lies on the wrong side of the tangent. Points
        // on the tangent pass both tests, so an outline edge along a tangent qualifies both its
        // ends.
        bool leftOf2 = true, rightOf1 = true, leftOf1 = true, rightOf2 = true;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const CCPoint d = P[j] - P[i];
            const eSideType s1 = sideOf(e1, d), s2 = sideOf(e2, d);
            leftOf2 = leftOf2 && s2 != eRightSide;
            rightOf1 = rightOf1 && s1 != eLeftSide;
            leftOf1 = leftOf1 && s1 != eRightSide;
            rightOf2 = rightOf2 && s2 != eLeftSide;
        }
        CPointType& t = m_pointTypes[i];
        t.m_isLeftUmbraPoint = leftOf2, t.m_leftUmbraT = T2;
        t.m_isRightUmbraPoint = rightOf1, t.m_rightUmbraT = T1;
        t.m_isLeftPenumbraPoint = leftOf1, t.m_leftPenumbraT = T1;
        t.m_isRightPenumbraPoint = rightOf2, t.m_rightPenumbraT = T2;
    }
    // Of neighbours that both qualify, the later one in outline order is kept, so each boundary
    // starts from one vertex. Clearing in place keeps one even in a run: with 0, 1 and 2 set, 0
    // and then 1 are cleared and 2 remains.
    for (int i = 0; i < n; ++i) {
        CPointType& t = m_pointTypes[i];
        const CPointType& next = m_pointTypes[(i + 1) % n];
        if (t.m_isLeftUmbraPoint && next.m_isLeftUmbraPoint) t.m_isLeftUmbraPoint = false;
        if (t.m_isRightUmbraPoint && next.m_isRightUmbraPoint) t.m_isRightUmbraPoint = false;
        if (t.m_isLeftPenumbraPoint && next.m_isLeftPenumbraPoint) t.m_isLeftPenumbraPoint = false;
        if (t.m_isRightPenumbraPoint && next.m_isRightPenumbraPoint) t.m_isRightPenumbraPoint = false;
    }
    // F lies m_rayLen beyond the vertex, on the side away from the light.
    auto ray = [&](int i, const CCPoint& T) {
        return Ray{T, P[i], P[i] + unitVector(P[i] - T) * m_rayLen};
    };
    for (int i = 0; i < n; ++i) {
        const CPointType& t = m_pointTypes[i];
        if (t.m_isLeftUmbraPoint && m_leftUmbraPointID < 0) m_leftUmbraPointID = i, m_leftUmbra = ray(i, t.m_leftUmbraT);
        if (t.m_isRightUmbraPoint && m_rightUmbraPointID < 0) {
            m_rightUmbraPointID = i, m_rightUmbra = ray(i, t.m_rightUmbraT);
        }
        if (t.m_isLeftPenumbraPoint && m_leftPenumbraPointID < 0) {
            m_leftPenumbraPointID = i, m_leftPenumbra = ray(i, t.m_leftPenumbraT);
        }
        if (t.m_isRightPenumbraPoint && m_rightPenumbraPointID < 0) {
            m_rightPenumbraPointID = i, m_rightPenumbra = ray(i, t.m_rightPenumbraT);
        }
    }
    if (m_leftUmbraPointID < 0 || m_rightUmbraPointID < 0 || m_leftPenumbraPointID < 0 || m_rightPenumbraPointID < 0) {
        return false;
    }
    m_umbraApex = getIntersectPointOfTwoLine(m_leftUmbra.T, unitVector(m_leftUmbra.P - m_leftUmbra.T), m_rightUmbra.T,
                                             unitVector(m_rightUmbra.P - m_rightUmbra.T));
    m_penumbraApex = getIntersectPointOfTwoLine(m_leftPenumbra.T, unitVector(m_leftPenumbra.P - m_leftPenumbra.T),
                                                m_rightPenumbra.T, unitVector(m_rightPenumbra.P - m_rightPenumbra.T));
    // Only the penumbra apex must be finite, being the centre of the lit fans. updateMesh()
    // handles a non-finite umbra apex itself.
    return finite(m_penumbraApex);
}

void C2DSoftShadowObj::update(float)
{
    if (updateShadow()) {
        updateMesh();
    } else {
        makeFullWindowRectMesh();
    }
    m_indexVBO.submit(*m_mesh, GL_DYNAMIC_DRAW);
}

// Covers the sector from a counter-clockwise to b around Q with triangles of at most 45 degrees; a
// and b are unit vectors. From 0 to 100 degrees it makes three: 0-45, 45-90 and 90-100.
void C2DSoftShadowObj::addFan(const CCPoint& Q, CCPoint a, const CCPoint& b)
{
    const ccColor4F lit = ccc4f(1, 1, 0, 1);
    const float L = m_rayLen;
    for (int step = 0; step < kMaxFanSteps; ++step) {
        const CCPoint p = a;
        a = rotateVector2(a, 45);
        // A negative cross product means a has turned past b, so the step is cut back to b. The
        // sign is a reliable test while the sector is less than half a turn.
        const bool last = a.cross(b) < 0;
        if (last) a = b;
        const int q = m_mesh->addVertex(vertex2(Q.x, Q.y), tex2(0, 0), lit);
        const CCPoint p1 = Q + p * L, p2 = Q + a * L;
        const int i1 = m_mesh->addVertex(vertex2(p1.x, p1.y), tex2(0, 0), lit);
        const int i2 = m_mesh->addVertex(vertex2(p2.x, p2.y), tex2(0, 0), lit);
        m_mesh->addTriangle(q, i1, i2);
        if (last) break;
    }
}

// Needs the rays and apexes of an updateShadow() that returned true in this frame, and the light
// it used. The parts are appended in a fixed order, because the vertex counts are differences of
// running totals.
void C2DSoftShadowObj::updateMesh()
{
    m_mesh->clear();
    m_isFullWindowMesh = false;
    const std::vector<CCPoint>& P = m_polygon.m_pointList;
    const int n = static_cast<int>(P.size());
    const float L = m_rayLen, R = m_light->getR();
    const CCPoint c = lightCentre();
    const int lp = m_leftPenumbraPointID, rp = m_rightPenumbraPointID;
    const int lu = m_leftUmbraPointID, ru = m_rightUmbraPointID;
    // Wraps indices in both directions, since the left walk below goes negative: with n = 4, -1
    // becomes 3.
    auto at = [&](int i) { return P[((i % n) + n) % n]; };
    auto v2 = [](const CCPoint& p) { return vertex2(p.x, p.y); };

    // Penumbrae: a fan of edges from the outer boundary ray, along the outline, to the umbra's ray.
    auto penumbra = [&](const std::vector<Cedge>& edges, bool right) {
        std::vector<float> w;
        for (const Cedge& e : edges) {
            const float d = leftDistance(c, e.m_start, e.m_end);
            // Share of the light's diameter on the open side of the edge's line. On the right,
            // with R = 50, d = -50 gives 1, d = 0 gives 0.5 and d = 50 gives 0; the left side
            // mirrors the sign.
            w.push_back(right ? (R - d) / (2 * R) : (R + d) / (2 * R));
        }
        for (size_t k = 0; k + 1 < edges.size(); ++k) {
            // Both weights of the wedge go to all three corners, so they stay constant across it
            // and vertices can't be shared with the next wedge. The texture coordinates are what
            // varies.
            const ccColor4F colour = ccc4f(w[k], w[k + 1], 0, 1);
            const int a = m_mesh->addVertex(v2(edges[k].m_end), tex2(0, 0), colour);
            const int b = m_mesh->addVertex(v2(edges[k + 1].m_end), tex2(1, 0), colour);
            const int s = m_mesh->addVertex(v2(edges[k + 1].m_start), tex2(0, 1), colour);
            // The left side is the mirror image of the right, so two corners swap to keep the same
            // winding.
            if (right) m_mesh->addTriangle(a, b, s);
            else m_mesh->addTriangle(a, s, b);
        }
    };
    std::vector<Cedge> rightEdges{{m_rightPenumbra.P, m_rightPenumbra.F}};
    // Walks the outline forwards from the penumbra vertex to the umbra vertex, extending each side
    // to length L. When both are the same vertex no side is added, and the two rays alone form one
    // wedge; steps bounds the walk to one round.
    for (int i = rp + 1, steps = 0; rp != ru && steps < n; ++i, ++steps) {
        rightEdges.push_back({at(i - 1), at(i - 1) + unitVector(at(i) - at(i - 1)) * L});
        if ((i % n) == ru) break;
    }
    rightEdges.push_back({m_rightUmbra.P, m_rightUmbra.F});
    std::vector<Cedge> leftEdges{{m_leftPenumbra.P, m_leftPenumbra.F}};
    // The same walk backwards: with n = 4, lp = 0 and lu = 3 it adds the side from vertex 0
    // through vertex 3 and stops.
    for (int i = lp - 1, steps = 0; lp != lu && steps < n; --i, ++steps) {
        leftEdges.push_back({at(i + 1), at(i + 1) + unitVector(at(i) - at(i + 1)) * L});
        if (((i % n) + n) % n == lu) break;
    }
    leftEdges.push_back({m_leftUmbra.P, m_leftUmbra.F});
    penumbra(rightEdges, true);
    penumbra(leftEdges, false);
    m_penumbraVertexCount = m_mesh->getVertexCount();

    // Umbra: nothing of the light; none when one vertex carries both umbra boundaries.
    if (ru != lu) {
        const ccColor4F dark = ccc4f(0, 0, 0, 1);
        std::vector<int> between;
        for (int i = ru + 1, steps = 0; steps < n && ((i % n) + n) % n != lu; ++i, ++steps) between.push_back(i % n);
        std::vector<Cedge> edges{{m_rightUmbra.P, m_rightUmbra.F}};
        // The umbra closes when its apex lies beyond the vertex as seen from the light. With T at
        // 0, P at 10 and the apex at 30 along the ray, 10 * (10 - 30) is negative, so it closes;
        // an apex at -5 gives 150, so the umbra widens and stays open.
        const bool closes = finite(m_umbraApex) && !((m_leftUmbra.P - m_leftUmbra.T).dot(m_leftUmbra.P - m_umbraApex) > 0);
        const CCPoint D = unitVector(m_rightUmbra.F - m_rightUmbra.P);
        for (int i : between) {
            // In an open umbra the inner edges spread from the apex like the boundary rays; with
            // no finite apex they all run along the right boundary.
            const CCPoint dir = finite(m_umbraApex) ? unitVector(P[i] - m_umbraApex) : D;
            edges.push_back({P[i], closes ? m_umbraApex : P[i] + dir * L});
        }
        edges.push_back({m_leftUmbra.P, m_leftUmbra.F});
        if (closes) {
            // The boundary rays end m_rayLen away, so they are cut to the apex where the inner
            // edges already end.
            edges.front().m_end = edges.back().m_end = m_umbraApex;
        }
        const int base = m_mesh->getVertexCount();
        for (const Cedge& e : edges) {
            m_mesh->addVertex(v2(e.m_start), tex2(1, 1), dark);
            m_mesh->addVertex(v2(e.m_end), tex2(1, 1), dark);
        }
        // Edge k owns vertices base + 2k (start) and base + 2k + 1 (end). A closed umbra needs one
        // triangle per pair since both ends coincide; an open one needs a quad.
        for (int k = 0; k + 1 < static_cast<int>(edges.size()); ++k) {
            const int s0 = base + 2 * k, e0 = s0 + 1, s1 = s0 + 2, e1 = s0 + 3;
            if (closes) {
                m_mesh->addTriangle(s0, e0, s1);
            } else {
                m_mesh->addTriangle(s0, e0, e1);
                m_mesh->addTriangle(s0, e1, s1);
            }
        }
    }
    const int afterUmbra = m_mesh->getVertexCount();
    m_umbraVertexCount = afterUmbra - m_penumbraVertexCount;

    // The lit rest of the plane, around where the two penumbra rays meet.
    const CCPoint Q = m_penumbraApex;
    const ccColor4F lit = ccc4f(1, 1, 0, 1);
    // Fills the gap between the apex and the outline from the left to the right penumbra vertex,
    // which the fans below would leave uncovered.
    for (int i = lp, steps = 0; lp != rp && steps < n && ((i % n) + n) % n != rp; ++i, ++steps) {
        const int q = m_mesh->addVertex(v2(Q), tex2(0, 0), lit);
        const int a = m_mesh->addVertex(v2(at(i + 1)), tex2(0, 0), lit);
        const int b = m_mesh->addVertex(v2(at(i)), tex2(0, 0), lit);
        m_mesh->addTriangle(q, a, b);
    }
    const CCPoint tlp = unitVector(m_leftPenumbra.T - m_leftPenumbra.P);
    const CCPoint trp = unitVector(m_rightPenumbra.T - m_rightPenumbra.P);
    // The two penumbra lines cut the plane around Q into four sectors; these fans light three and
    // leave out the one holding the shadow. With rays leaving at -60 and 240 degrees they cover
    // -60 to 60, 120 to 240 and 60 to 120.
    addFan(Q, unitVector(m_leftPenumbra.F - Q), trp);
    addFan(Q, tlp, unitVector(m_rightPenumbra.F - m_rightPenumbra.P));
    addFan(Q, trp, tlp);
    m_litVertexCount = m_mesh->getVertexCount() - afterUmbra;
}

// An object without a shadow must still add its full share of light, or the summed result would be
// darker everywhere. The part counts stay 0 although the four vertices are lit.
void C2DSoftShadowObj::makeFullWindowRectMesh()
{
    m_mesh->clear();
    m_isFullWindowMesh = true;
    m_penumbraVertexCount = m_umbraVertexCount = m_litVertexCount = 0;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const ccColor4F lit = ccc4f(1, 1, 0, 1);
    for (const CCPoint& corner : {CCPoint(win.width, win.height), CCPoint(0, win.height), CCPoint(0, 0),
                                  CCPoint(win.width, 0)}) {
        // Converted to node space because the mesh is drawn under the node's transform, which
        // brings the corners back to the window's.
        const CCPoint p = convertToNodeSpace(corner);
        m_mesh->addVertex(vertex2(p.x, p.y), tex2(0, 0), lit);
    }
    m_mesh->addTriangle(0, 1, 2);
    m_mesh->addTriangle(0, 2, 3);
}

// Separate from draw(), so the caller must have this node's transform in place. Blending with
// GL_ONE, GL_ONE sums the objects: four with a share of 0.25 add up to 1 where all are lit.
void C2DSoftShadowObj::drawShadow()
{
    if (!m_program) return;
    ccGLBlendFunc(GL_ONE, GL_ONE);
    // The program must be current before its uniforms are set, as OpenGL writes them to the
    // program in use.
    m_program->use();
    m_program->setUniformsForBuiltins();
    m_program->passUnifoValue1f("u_oneDivObjCount", m_oneDivObjCount);
    m_indexVBO.draw();
}

// Replaces the sprite's own quad with the polygon mesh, whose white vertices leave the picture's
// colours unchanged.
void C2DSoftShadowObj::draw()
{
    if (m_isDrawNonDebug && getTexture()) {
        CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
        ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
        program->use();
        program->setUniformsForBuiltins();
        ccGLBindTexture2D(getTexture()->getName());
        m_pictureVBO.draw();
    }
    if (m_isDrawDebug) {
        ccDrawColor4F(1, 0, 0, 1);
        ccDrawPoly(m_polygon.m_pointList.data(), static_cast<unsigned int>(m_polygon.m_pointList.size()), true);
    }
}

}  // namespace ens
