/*
 * Moves the top edge of a picture like water. init lays a row of surface points and a mesh strip
 * hanging from them; pressAtX dents the surface, and update computes the next heights from the
 * current and previous ones, shifts them to the right and sends the positions to the mesh. Texture
 * coordinates stay fixed, so the picture stretches and shrinks with its edge.
 */
#include "sources/plugin/EffectNodes/Cripple_horizontalNode.h"

#include <cmath>

#include "CCDrawingPrimitives.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCTexture2D.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

namespace ens {

namespace {
const float kWaveDamping = 0.9833333333333333f;
const float kPi = 3.14159265358979f;
}  // namespace

Cripple_horizontalNode* Cripple_horizontalNode::create(const char* file)
{
    return ccCreate<Cripple_horizontalNode>([file](Cripple_horizontalNode* s) { return s->init(file); });
}

bool Cripple_horizontalNode::init(const char* file)
{
    if (!file || !initWithFile(file)) return false;
    const CCSize size = getContentSize();
    if (!(size.width > 0)) return false;
    // Rounding up and then refitting the length makes the pieces span the width exactly: a width
    // of 102 gives 21 pieces of about 4.86 points.
    const int n = static_cast<int>(std::ceil(size.width / m_segLen));
    m_segLen = size.width / n;
    for (int i = 0; i <= n; ++i) m_surface.emplace_back(i * m_segLen, size.height);
    m_surfaceOld = m_surface;
    m_mesh.reset(Cmesh::create());
    const ccColor4F white = ccc4f(1, 1, 1, 1);
    for (const CCPoint& p : m_surface) {
        // Point i owns vertex 2i on the surface and 2i + 1 on the bottom; updateMesh relies on
        // this order.
        m_mesh->addVertex(vertex2(p.x, p.y), tex2(p.x / size.width, 0), white);
        m_mesh->addVertex(vertex2(p.x, 0), tex2(p.x / size.width, 1), white);
    }
    for (int i = 0; i < n; ++i) {
        const int k = 2 * i;
        m_mesh->addTriangle(k, k + 1, k + 3);
        m_mesh->addTriangle(k, k + 3, k + 2);
    }
    m_indexVBO.submit(*m_mesh, GL_STATIC_DRAW);
    scheduleUpdate();
    return true;
}

// The frame time is ignored, so the waves' speed follows the frame rate.
void Cripple_horizontalNode::update(float)
{
    const float h = getContentSize().height;
    const size_t n = m_surface.size();
    for (size_t i = 0; i < n; ++i) {
        const CCPoint& left = m_surface[(i + n - 1) % n];
        const CCPoint& right = m_surface[(i + 1) % n];
        // Heights are taken relative to the rest level h, and the ends wrap round to each other. A
        // lone dip of 6 over flat old heights gives both neighbours 5.9 and its own point 0.
        m_surfaceOld[i].y = h + ((left.y - h) + (right.y - h) - (m_surfaceOld[i].y - h)) * kWaveDamping;
    }
    // Both lists shift by one point so that they still match index by index at the next update.
    for (std::vector<CCPoint>* list : {&m_surface, &m_surfaceOld}) {
        const float last = list->back().y;
        // Runs from the end down so that each height is read before it is overwritten; x stays in
        // place.
        for (size_t i = n - 1; i > 0; --i) (*list)[i].y = (*list)[i - 1].y;
        list->front().y = last;
    }
    m_surface.swap(m_surfaceOld);
    updateMesh();
}

void Cripple_horizontalNode::updateMesh()
{
    for (size_t i = 0; i < m_surface.size(); ++i) m_mesh->vlist[2 * i].y = m_surface[i].y;
    m_indexVBO.submitPos(m_mesh->vlist, GL_DYNAMIC_DRAW);
}

void Cripple_horizontalNode::pressAtX(float x, float depth, float radius)
{
    if (!(radius > 0) || m_surface.size() < 2) return;
    const CCAffineTransform toParent = nodeToParentTransform();
    const CCPoint left = CCPointApplyAffineTransform(m_surface.front(), toParent);
    const CCPoint right = CCPointApplyAffineTransform(m_surface.back(), toParent);
    if (left.x == right.x) {
        CCLog("Cripple_horizontalNode: the surface has no width in the parent (leftPoint.x!=rightPoint.x)");
        return;
    }
    // Also turns away NaN, as both comparisons must hold.
    if (!(x > std::min(left.x, right.x) && x < std::max(left.x, right.x))) return;
    // Finds the point at x on the line between the surface's ends, which keeps the press under x
    // when the node is rotated or scaled.
    const CCPoint onLine = left + (right - left) * ((x - left.x) / (right.x - left.x));
    const float localX = CCPointApplyAffineTransform(onLine, parentToNodeTransform()).x;
    // The two end points are never pressed, though waves do pass through them.
    for (size_t i = 1; i + 1 < m_surface.size(); ++i) {
        const float dx = std::fabs(m_surface[i].x - localX);
        // Full depth at dx = 0, half at radius / 2, none at the radius. The mesh follows at the
        // next update.
        if (dx <= radius) m_surface[i].y -= (std::cos(dx / radius * kPi) + 1) * 0.5f * depth;
    }
}

void Cripple_horizontalNode::draw()
{
    CCGLProgram* program = getShaderProgram();
    if (!program || !getTexture()) return;
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    program->use();
    program->setUniformsForBuiltins();
    ccGLBindTexture2D(getTexture()->getName());
    m_indexVBO.draw();
    if (m_isDrawDebug) drawWire();
}

void Cripple_horizontalNode::drawWire()
{
    for (size_t i = 0; i + 1 < m_surface.size(); ++i) ccDrawLine(m_surface[i], m_surface[i + 1]);
}

}  // namespace ens
