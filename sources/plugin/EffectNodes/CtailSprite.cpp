/*
 * Records where the sprite has been and draws those footprints as a textured ribbon. update lays
 * and fades footprints in the parent's space; draw copies them, adds the current position,
 * converts them to the sprite's space and has generateMesh rebuild the geometry. The ribbon is two
 * strips of quads, one on each side of the path, with fans of thin triangles filling the joints.
 * The strips stay in members after the build, so drawWire can outline the same quads.
 */
#include "sources/plugin/EffectNodes/CtailSprite.h"

#include <cmath>

#include "CCDrawingPrimitives.h"
#include "CCTexture2D.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/ensMath.h"

namespace ens {

namespace {

const float kHalfWidth = 35;
// A full turn of 30-degree steps bounds every arc.
const int kMaxArcSteps = 12;

// The arc from a towards e in steps of 30 degrees (counter-clockwise for sense 1, clockwise for -1): the steps within
// `freeDegrees` are always taken, later ones while e still lies ahead in that sense; e closes the list.
std::vector<CCPoint> arcList(const CCPoint& a, const CCPoint& e, int sense, float freeDegrees)
{
    // With a at 0 degrees, e at 70, sense 1 and no free steps, 30 and 60 still lie before e and 90
    // does not, so the list holds 0, 30, 60 and 70 degrees.
    std::vector<CCPoint> arc{a};
    for (int m = 1; m <= kMaxArcSteps; ++m) {
        const CCPoint v = rotateVector2(a, sense * 30.0f * m);
        const float cross = v.cross(e);
        const bool ahead = sense > 0 ? cross > 0 : cross < 0;
        // The cross product sees e as ahead only within half a turn. An arc longer than that needs
        // its first 180 degrees free, or it would stop at once: clockwise to an e 260 degrees
        // away, the steps up to 180 are free, 210 and 240 pass the test and 270 ends it.
        if (30.0f * m > freeDegrees && !ahead) break;
        arc.push_back(v);
    }
    arc.push_back(e);
    return arc;
}

// Positive when p lies to the left of the direction from a to b, and 0 when a and b coincide,
// because unitVector then gives a zero vector.
float signedDistance(const CCPoint& p, const CCPoint& a, const CCPoint& b)
{
    const CCPoint d = unitVector(b - a);
    return d.cross(p - a);
}

float distanceToLine(const CCPoint& p, const CCPoint& a, const CCPoint& b) { return std::fabs(signedDistance(p, a, b)); }

}  // namespace

CtailSprite* CtailSprite::create(const char* file)
{
    return ccCreate<CtailSprite>([file](CtailSprite* s) { return s->init(file); });
}

bool CtailSprite::init(const char* file)
{
    if (!file || !initWithFile(file)) return false;
    m_mesh.reset(Cmesh::create());
    m_program.reset(CGLProgramWithUnifos::create("res/plg/en/s/tail.vsh", "res/plg/en/s/tail.fsh", {}));
    if (!m_program) return false;
    setShaderProgram(m_program);
    // Additive blending: the ribbon brightens what lies behind it, and places where it overlaps
    // itself brighten further.
    setBlendFunc({GL_SRC_ALPHA, GL_ONE});
    scheduleUpdate();
    return true;
}

void CtailSprite::update(float)
{
    const CCPoint p = getPosition();
    // An empty list takes a footprint at once, so back() is read only when there is one.
    if (m_footPrintList.empty() || p.getDistance(m_footPrintList.back().m_pos) > m_minDis) {
        m_footPrintList.push_back({p, m_initialOpacity});
    }
    std::vector<CfootPrint> kept;
    for (CfootPrint& f : m_footPrintList) {
        // A new footprint fades in the same call that lays it. Starting from 10 at 0.95 a call, it
        // is about 0.104 after 89 fades and is dropped on the 90th.
        f.m_opacity *= m_fadeFactor;
        if (static_cast<double>(f.m_opacity) >= 0.1) kept.push_back(f);
    }
    m_footPrintList.swap(kept);
}

// Works in stages that depend on each other: measure the path, classify its turns, make one quad
// per segment and side, add fans and adjust corners at the joints, join both into strips, fill in
// the unset corner opacities, and only then emit vertices. Quad i and fan i belong to the segment
// from point i to i + 1, and fan i sits at that segment's far end.
void CtailSprite::generateMesh(const std::vector<CfootPrint>& input)
{
    m_upperStrip.clear();
    m_lowerStrip.clear();
    m_turnTypes.clear();
    m_mesh->clear();
    // Repeated positions make no segment.
    std::vector<CfootPrint> fp;
    for (const CfootPrint& f : input) {
        if (fp.empty() || fp.back().m_pos != f.m_pos) fp.push_back(f);
    }
    const int n = static_cast<int>(fp.size());
    if (n < 2) return;
    // l holds segment lengths and s the distance from the start to each point. As neighbouring
    // points differ, the total L is above 0 and can be divided by.
    std::vector<float> l(n - 1), s(n, 0);
    for (int i = 0; i + 1 < n; ++i) {
        l[i] = fp[i].m_pos.getDistance(fp[i + 1].m_pos);
        s[i + 1] = s[i] + l[i];
    }
    const float L = s[n - 1];

    // The two end points have no turn and stay eTurnType_unKnown.
    m_turnTypes.assign(n, eTurnType_unKnown);
    for (int i = 1; i + 1 < n; ++i) {
        const CCPoint a = fp[i].m_pos - fp[i - 1].m_pos, b = fp[i + 1].m_pos - fp[i].m_pos;
        // Going right and then up, a = (10, 0) and b = (0, 10) give 100, a left turn.
        const float cross = a.cross(b);
        if (cross > 0) m_turnTypes[i] = eTurnType_left;
        else if (cross < 0) m_turnTypes[i] = eTurnType_right;
        else m_turnTypes[i] = a.dot(b) < 0 ? eTurnType_straightBack : eTurnType_straightForward;
    }

    std::vector<Cquad> upper(n - 1), lower(n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        const CCPoint p0 = fp[i].m_pos, p1 = fp[i + 1].m_pos;
        const CCPoint d = unitVector(p1 - p0);
        // The normal points left of the direction of travel: d = (1, 0) gives (0, 35). The upper
        // strip is therefore the left side, whichever way the path runs.
        const CCPoint m = CCPoint(-d.y, d.x) * kHalfWidth;
        const float u0 = s[i] / L, u1 = s[i + 1] / L;
        Cquad& up = upper[i];
        up.m_posLU = p0 + m, up.m_posLD = p0, up.m_posRU = p1 + m, up.m_posRD = p1;
        up.m_texCoordLU = CCPoint(u0, 0), up.m_texCoordLD = CCPoint(u0, 0.5f);
        up.m_texCoordRU = CCPoint(u1, 0), up.m_texCoordRD = CCPoint(u1, 0.5f);
        up.m_opacity = fp[i].m_opacity;
        Cquad& down = lower[i];
        down.m_posLU = p0, down.m_posLD = p0 - m, down.m_posRU = p1, down.m_posRD = p1 - m;
        down.m_texCoordLU = CCPoint(u0, 0.5f), down.m_texCoordLD = CCPoint(u0, 1);
        down.m_texCoordRU = CCPoint(u1, 0.5f), down.m_texCoordRD = CCPoint(u1, 1);
        down.m_opacity = fp[i].m_opacity;
    }

    std::vector<std::vector<Cquad>> upperFans(n), lowerFans(n);
    // Fills joint k + 1 with one piece per arc step. The arc is given relative to the joint, and
    // each piece is a quad with two corners collapsed onto it. It reads l[k + 1] and s[k + 2], so
    // k + 2 must be below n.
    auto makeFans = [&](int k, const std::vector<CCPoint>& arc, bool lowerSide) {
        std::vector<Cquad>& out = lowerSide ? lowerFans[k] : upperFans[k];
        const int m = static_cast<int>(arc.size());
        if (m < 2) return;
        const CCPoint c = fp[k + 1].m_pos;
        const float ok = fp[k].m_opacity, ok1 = fp[k + 1].m_opacity;
        const float ha = l[k] / 2, hb = l[k + 1] / 2;
        float C = 0;
        for (int j = 0; j + 1 < m; ++j) C += arc[j].getDistance(arc[j + 1]);
        // The picture's span between the middles of the two segments is shared out by length. With
        // both segments 20 long and an arc of 20, uk is 0.25, uk1 is 0.75 and r is 0.0125, so the
        // arc runs from 0.375 to 0.625.
        const float uk = (s[k] + s[k + 1]) / (2 * L), uk1 = (s[k + 1] + s[k + 2]) / (2 * L);
        const float r = (uk1 - uk) / (ha + C + hb);
        const float ua = uk + r * ha, ub = uk + r * (ha + C);
        // The opacity at the arc's start, by distance from the middle of segment k; the pieces
        // then move on towards ok1, the value the next segment's quad starts with.
        const float ob = ok + (ok1 - ok) * ha / (ha + C);
        const float centreOpacity = (ok + ok1) / 2;
        const CCPoint centreTex(s[k + 1] / L, 0.5f);
        const float v = lowerSide ? 1.0f : 0.0f;
        for (int j = 0; j + 1 < m; ++j) {
            Cquad q;
            q.m_isTriangle = true;
            const CCPoint t0(ua + j * (ub - ua) / (m - 1), v), t1(ua + (j + 1) * (ub - ua) / (m - 1), v);
            if (lowerSide) {
                q.m_posLU = q.m_posRU = c;
                q.m_posLD = c + arc[j], q.m_posRD = c + arc[j + 1];
                q.m_texCoordLU = q.m_texCoordRU = centreTex;
                q.m_texCoordLD = t0, q.m_texCoordRD = t1;
                q.m_opacityLU = q.m_opacityRU = centreOpacity;
            } else {
                q.m_posLD = q.m_posRD = c;
                q.m_posLU = c + arc[j], q.m_posRU = c + arc[j + 1];
                q.m_texCoordLD = q.m_texCoordRD = centreTex;
                q.m_texCoordLU = t0, q.m_texCoordRU = t1;
                q.m_opacityLD = q.m_opacityRD = centreOpacity;
            }
            q.m_opacity = ob + (ok1 - ob) * j / (m - 1);
            out.push_back(q);
        }
    };

    for (int k = 0; k + 2 < n; ++k) {
        const eTurnType t = m_turnTypes[k + 1];
        Cquad &Uk = upper[k], &Uk1 = upper[k + 1], &Dk = lower[k], &Dk1 = lower[k + 1];
        // The outer side of a turn opens a gap: the lower side on a left turn, the upper on a
        // right one. Turning straight back opens half a circle on both.
        if (t == eTurnType_left || t == eTurnType_straightBack) {
            makeFans(k, arcList(Dk.m_posRD - Dk.m_posRU, Dk1.m_posLD - Dk1.m_posLU, 1, 0), true);
        }
        if (t == eTurnType_right || t == eTurnType_straightBack) {
            makeFans(k, arcList(Uk.m_posRU - Uk.m_posRD, Uk1.m_posLU - Uk1.m_posLD, -1, 0), false);
        }
        if (t != eTurnType_left && t != eTurnType_right) continue;
        const CCPoint c = fp[k + 1].m_pos;
        const float cosA = unitVector(fp[k].m_pos - c).dot(unitVector(fp[k + 2].m_pos - c));
        // True when the path bends by more than 45 degrees. A 90 degree bend has cosine 0 and gets
        // an inner fan the long way round; a 30 degree bend has -0.87 and its two inner corners
        // are merged at their midpoint instead.
        if (cosA > -0.70710677f) {
            if (t == eTurnType_left) {
                makeFans(k, arcList(Uk.m_posRU - Uk.m_posRD, Uk1.m_posLU - Uk1.m_posLD, -1, 180), false);
            } else {
                makeFans(k, arcList(Dk.m_posRD - Dk.m_posRU, Dk1.m_posLD - Dk1.m_posLU, 1, 180), true);
            }
        } else if (t == eTurnType_left) {
            // A joint changes only the right corners of segment k and the left corners of k + 1,
            // which the other joints do not read, so the order of the joints does not matter.
            Uk.m_posRU = Uk1.m_posLU = (Uk.m_posRU + Uk1.m_posLU) * 0.5f;
        } else {
            Dk.m_posRD = Dk1.m_posLD = (Dk.m_posRD + Dk1.m_posLD) * 0.5f;
        }
    }

    for (int i = 0; i + 1 < n; ++i) {
        m_upperStrip.push_back(upper[i]);
        // The fan must directly follow its quad, because the pass below takes a quad's right-hand
        // opacity from the next entry in the strip.
        m_upperStrip.insert(m_upperStrip.end(), upperFans[i].begin(), upperFans[i].end());
        m_lowerStrip.push_back(lower[i]);
        m_lowerStrip.insert(m_lowerStrip.end(), lowerFans[i].begin(), lowerFans[i].end());
    }
    for (std::vector<Cquad>* strip : {&m_upperStrip, &m_lowerStrip}) {
        for (size_t i = 0; i < strip->size(); ++i) {
            Cquad& q = (*strip)[i];
            const float right = i + 1 < strip->size() ? (*strip)[i + 1].m_opacity : q.m_opacity;
            // An infinite corner opacity marks one not set yet. Fan pieces have set their centre
            // corners already, and those are kept.
            if (std::isinf(q.m_opacityLU)) q.m_opacityLU = q.m_opacity;
            if (std::isinf(q.m_opacityLD)) q.m_opacityLD = q.m_opacity;
            if (std::isinf(q.m_opacityRU)) q.m_opacityRU = right;
            if (std::isinf(q.m_opacityRD)) q.m_opacityRD = right;
        }
    }

    auto vertex = [&](const CCPoint& p, const CCPoint& t, float opacity) {
        return m_mesh->addVertex(vertex2(p.x, p.y), tex2(t.x, t.y), ccc4f(1, 1, 1, opacity));
    };
    for (int side = 0; side < 2; ++side) {
        const bool upperSide = side == 0;
        for (const Cquad& q : upperSide ? m_upperStrip : m_lowerStrip) {
            // Opposite signs mean the right edge crosses the line through the left edge, so the
            // quad is folded.
            const float s1 = signedDistance(q.m_posRU, q.m_posLU, q.m_posLD);
            const float s2 = signedDistance(q.m_posRD, q.m_posLU, q.m_posLD);
            const int LU = vertex(q.m_posLU, q.m_texCoordLU, q.m_opacityLU);
            const int LD = vertex(q.m_posLD, q.m_texCoordLD, q.m_opacityLD);
            const int RD = vertex(q.m_posRD, q.m_texCoordRD, q.m_opacityRD);
            const int RU = vertex(q.m_posRU, q.m_texCoordRU, q.m_opacityRU);
            // In a fan piece one of these two triangles has no area, as two of its corners
            // coincide.
            if (s1 * s2 >= 0 || q.m_isTriangle) {
                m_mesh->addTriangle(LU, LD, RD);
                m_mesh->addTriangle(RD, RU, LU);
                continue;
            }
            // A folded quad: only the part beyond where its two sides cross is drawn.
            const CCPoint X =
                getIntersectPointOfTwoLine(q.m_posLU, q.m_posLD - q.m_posLU, q.m_posRU, q.m_posRD - q.m_posRU);
            // Parallel edges give s1 and s2 the same sign and never get here, so X is finite. Its
            // v splits the strip's half of the picture by distance: e1 = 10 and e2 = 30 on the
            // upper side give 0.125.
            const float e1 = distanceToLine(X, q.m_posLU, q.m_posRU), e2 = distanceToLine(X, q.m_posRD, q.m_posLD);
            const float v = e1 + e2 > 0 ? q.m_texCoordLU.y + 0.5f * e1 / (e1 + e2) : q.m_texCoordLU.y;
            const int x = vertex(X, CCPoint((q.m_texCoordLU.x + q.m_texCoordRU.x) / 2, v), q.m_opacity);
            // The triangle kept is the one whose base lies on the path: the lower corners of the
            // upper strip, the upper corners of the lower one.
            if (upperSide) m_mesh->addTriangle(x, RD, LD);
            else m_mesh->addTriangle(x, RU, LU);
        }
    }
    m_indexVBO.submit(*m_mesh, GL_STREAM_DRAW);
}

void CtailSprite::draw()
{
    if (m_footPrintList.empty() || !m_program) return;
    std::vector<CfootPrint> copy = m_footPrintList;
    // Joins the ribbon to the sprite while it is still within the minimum distance of the last
    // footprint. This point goes into the copy only, so it leaves no mark in the stored trail.
    if (getPosition() != copy.back().m_pos) copy.push_back({getPosition(), m_initialOpacity});
    // Footprints are stored in the parent's space so that they stay put when the sprite moves; the
    // mesh needs them in its own space.
    const CCAffineTransform toOwn = parentToNodeTransform();
    for (CfootPrint& f : copy) f.m_pos = CCPointApplyAffineTransform(f.m_pos, toOwn);
    generateMesh(copy);
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    m_program->use();
    m_program->setUniformsForBuiltins();
    ccGLBindTexture2D(getTexture()->getName());
    m_indexVBO.draw();
    if (m_isShowWire) drawWire();
}

void CtailSprite::drawWire()
{
    ccDrawColor4F(1, 1, 1, 1);
    glLineWidth(1);
    for (const std::vector<Cquad>* strip : {&m_upperStrip, &m_lowerStrip}) {
        for (const Cquad& q : *strip) {
            ccDrawLine(q.m_posLU, q.m_posLD);
            ccDrawLine(q.m_posLD, q.m_posRD);
            ccDrawLine(q.m_posRD, q.m_posRU);
            ccDrawLine(q.m_posRU, q.m_posLU);
        }
    }
}

}  // namespace ens
