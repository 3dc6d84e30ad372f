/*
 * Builds a hilly strip as a grid of points and draws it with a shader that receives the ribbon
 * settings. init fixes the x values of the grid once; reGenerateShape then changes only heights,
 * rebuilds the mesh and submits it to the index store. Colours, angle and repeat are passed on
 * every draw, so changing them needs no new mesh.
 */
#include "sources/plugin/EffectNodes/CtinyWingsTerrainSprite.h"

#include <algorithm>
#include <cmath>

#include "CCDrawingPrimitives.h"
#include "CCLog.h"
#include "CCTexture2D.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"
#include "sources/plugin/EffectNodes/ensMath.h"
#include "sources/plugin/EffectNodes/ensTextures.h"

namespace ens {

namespace {
const double kPi = 3.14159265358979323846;

ccColor4F randomColour() { return ccc4f(random01(), random01(), random01(), 1); }
}  // namespace

CtinyWingsTerrainSprite* CtinyWingsTerrainSprite::create(float width, float height, int insertControlPointCount)
{
    return ccCreate<CtinyWingsTerrainSprite>(
        [=](CtinyWingsTerrainSprite* s) { return s->init(width, height, insertControlPointCount); });
}

bool CtinyWingsTerrainSprite::init(float width, float height, int insertControlPointCount)
{
    // Written as !(width > 0) so that a NaN is refused too.
    if (!(width > 0) || !(height > 0) || insertControlPointCount < 0) {
        CCLog("CtinyWingsTerrainSprite: a strip of %g x %g with %d control points", width, height,
              insertControlPointCount);
        return false;
    }
    if (!CCSprite::init()) return false;
    setTexture(whiteTexture());
    setTextureRect(CCRect(0, 0, 2, 2));
    // Must follow setTextureRect, which sets the content size to the 2 x 2 rectangle.
    setContentSize(CCSize(width, height));
    m_width = width;
    m_height = height;
    // Cells are at most 10 points wide and fill the width exactly: 95 gives 10 cells of 9.5.
    const int n = static_cast<int>(std::ceil(width / 10));
    m_gridCellWidth = width / n;
    m_pointMat.assign(m_pointRowCount, std::vector<CCPoint>());
    for (int i = 0; i <= n; ++i) {
        const float x = i * m_gridCellWidth;
        for (int k = 0; k < m_pointRowCount; ++k) {
            m_pointMat[k].emplace_back(x, height * (1 - static_cast<float>(k) / (m_pointRowCount - 1)));
        }
    }
    m_mesh.reset(Cmesh::create());
    for (ccColor4F& c : m_colors) c = randomColour();
    // Needs the point rows and the mesh made above.
    reGenerateShape(insertControlPointCount);
    m_program.reset(CGLProgramWithUnifos::create(
        nullptr, "res/plg/en/s/tinyWingsTerrain.fsh",
        {"u_texNonlinearFactor", "u_colors", "u_cosA", "u_sinA", "u_ribbonRepeat"}));
    if (!m_program) return false;
    setShaderProgram(m_program);
    return true;
}

void CtinyWingsTerrainSprite::reGenerateShape(int insertControlPointCount)
{
    if (insertControlPointCount < 0 || m_pointMat.empty()) {
        CCLog("CtinyWingsTerrainSprite: %d control points to insert", insertControlPointCount);
        return;
    }
    m_insertControlPointCount = insertControlPointCount;
    std::vector<CCPoint>& top = m_pointMat[0];
    const float x0 = top.front().x, x1 = top.back().x, H = m_height;
    // A width of 100 with 4 inserted points gives a step of 20 and six control points, from 0 to
    // 100.
    const float step = (x1 - x0) / (insertControlPointCount + 1);
    m_controlPoints.clear();
    m_controlPoints.emplace_back(x0, H);
    for (int i = 1; i <= insertControlPointCount; ++i) m_controlPoints.emplace_back(i * step, H);
    m_controlPoints.emplace_back(x1, H);
    // With H 100 and a step of 20 the limit is 14 points, so close control points make low hills.
    // The share of H keeps the lowest valley at about 0.2 H, above the base line.
    const double amplitude = std::min(static_cast<double>(H) * 0.8, static_cast<double>(step) * 0.7);
    for (size_t i = 0; i < m_controlPoints.size(); ++i) {
        const double r = random01() * 2.0 - 1.0;
        double dy = r * amplitude;
        // Hills and valleys alternate.
        if (i > 0 && dy * (m_controlPoints[i - 1].y - H) > 0) dy = -dy;
        m_controlPoints[i].y = static_cast<float>(H + dy);
    }
    for (CCPoint& p : top) {
        // b ends on the first control point strictly to the right of p. The last top point has
        // none and takes the last control height.
        size_t b = 0;
        while (b < m_controlPoints.size() && !(m_controlPoints[b].x > p.x)) ++b;
        if (b == m_controlPoints.size()) {
            p.y = m_controlPoints.back().y;
            continue;
        }
        // The first control point lies on x0, so b >= 1 for every top point.
        const CCPoint& a = m_controlPoints[b - 1];
        const CCPoint& c = m_controlPoints[b];
        // Half a cosine wave from a to c, level at both ends so that neighbouring curves meet
        // without a kink. Between heights 90 and 110 it gives 92.9 a quarter of the way and 100
        // halfway.
        p.y = static_cast<float>(a.y + (c.y - a.y) * 0.5 * (1 - std::cos(kPi / (c.x - a.x) * (p.x - a.x))));
    }
    for (int k = 1; k < m_pointRowCount; ++k) {
        for (size_t j = 0; j < top.size(); ++j) {
            // Lower rows are fixed shares of the hill line: a top of 90 gives 60, 30 and 0.
            m_pointMat[k][j].y = top[j].y * (1 - static_cast<float>(k) / (m_pointRowCount - 1));
        }
    }
    updateMesh();
    m_indexVBO.submit(*m_mesh, GL_STATIC_DRAW);
}

// Each cell adds four vertices of its own, so neighbours share none: 10 columns and 3 rows of
// cells give 120 vertices and 60 triangles. The texture coordinates follow row and x, not height,
// so the picture stretches with the hills.
void CtinyWingsTerrainSprite::updateMesh()
{
    m_mesh->clear();
    const float x0 = m_pointMat[0].front().x;
    const float W = m_pointMat[0].back().x - x0;
    const int R = static_cast<int>(m_pointMat.size());
    const ccColor4F white = ccc4f(1, 1, 1, 1);
    auto vertex = [&](int row, int column) {
        const CCPoint& p = m_pointMat[row][column];
        return m_mesh->addVertex(vertex2(p.x, p.y), tex2((p.x - x0) / W, static_cast<float>(row) / (R - 1)), white);
    };
    for (int i = 0; i + 1 < R; ++i) {
        for (size_t j = 0; j + 1 < m_pointMat[i].size(); ++j) {
            const int A = vertex(i, j), B = vertex(i + 1, j), C = vertex(i, j + 1), D = vertex(i + 1, j + 1);
            m_mesh->addTriangle(A, B, D);
            m_mesh->addTriangle(A, D, C);
        }
    }
}

void CtinyWingsTerrainSprite::reGenerateColors()
{
    for (ccColor4F& c : m_colors) c = randomColour();
}

void CtinyWingsTerrainSprite::draw()
{
    if (!m_program || !getTexture()) return;
    const float radians = m_ribbonRotation * static_cast<float>(kPi) / 180;
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    // The program has to be current before its uniforms are set.
    m_program->use();
    m_program->setUniformsForBuiltins();
    m_program->passUnifoValue1f("u_texNonlinearFactor", m_texNonlinearFactor);
    // Reads the three colours as twelve floats in a row, so m_colors must stay a plain array of
    // four-float colours.
    m_program->passUnifoValueNfvN("u_colors", &m_colors[0].r, 4, 3);
    m_program->passUnifoValue1f("u_cosA", std::cos(radians));
    m_program->passUnifoValue1f("u_sinA", std::sin(radians));
    m_program->passUnifoValue1f("u_ribbonRepeat", m_ribbonRepeat);
    ccGLBindTexture2D(getTexture()->getName());
    m_indexVBO.draw();
    if (m_isDrawDebug) drawWire();
}

void CtinyWingsTerrainSprite::drawWire()
{
    const Cmesh& mesh = *m_mesh;
    for (const CIDTriangle& t : mesh.IDtriList) {
        CCPoint corners[3];
        // Triangles hold vertex ids, which are looked up in the mesh's own vertex list.
        for (int k = 0; k < 3; ++k) corners[k] = CCPoint(mesh.vlist[t.m_vID[k]].x, mesh.vlist[t.m_vID[k]].y);
        ccDrawPoly(corners, 3, true);
    }
}

}  // namespace ens
