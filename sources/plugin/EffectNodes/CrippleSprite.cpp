/*
 * Simulates water heights on a grid and shows them by shifting the texture coordinates of a
 * picture. init builds the mesh and two height buffers; doTouch dents the current buffer, and
 * update calls step at intervals to compute the next heights, swap the buffers and upload the new
 * coordinates. Vertex positions stay as init set them, so draw needs only the uploaded mesh and a
 * clipping rectangle.
 */
#include "sources/plugin/EffectNodes/CrippleSprite.h"

#include <algorithm>
#include <cmath>

#include "CCDrawingPrimitives.h"
#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCTexture2D.h"
#include "ccGLStateCache.h"
#include "ccMacros.h"

namespace ens {

namespace {
const float kStepInterval = 1.0f / 45;
// Enters step as 0.5 - 0.5 / 8 = 0.4375; a larger value brings the factor nearer 0.5, and waves
// last longer.
const float kDamping = 8;
const float kTexCoordPerHeight = 0.0009541985f;
const float kPi = 3.14159265358979f;
}  // namespace

CrippleSprite* CrippleSprite::create(const char* file, float gridSideLen)
{
    return ccCreate<CrippleSprite>([=](CrippleSprite* s) { return s->init(file, gridSideLen); });
}

bool CrippleSprite::init(const char* file, float gridSideLen)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(gridSideLen > 0)) {
        CCLog("CrippleSprite: a grid side of %g", gridSideLen);
        return false;
    }
    if (!file || !initWithFile(file)) return false;
    m_gridSideLen = gridSideLen;
    const CCSize size = getContentSize();
    const float L = gridSideLen, w = size.width, h = size.height;
    // The extra row and column make the grid cover the whole picture: a height of 100 with a side
    // of 30 gives 3 + 1 = 4 rows, reaching 20 points below the bottom. draw clips that overhang
    // away.
    m_nRow = static_cast<int>(std::floor(h / L)) + 1;
    m_nCol = static_cast<int>(std::floor(w / L)) + 1;
    m_mesh.reset(Cmesh::create());
    for (int i = 0; i <= m_nRow; ++i) {
        for (int j = 0; j <= m_nCol; ++j) {
            // Row 0 is the top edge, with y falling and the second texture coordinate growing as i
            // rises.
            m_mesh->addVertex(vertex2(L * j, h - L * i), tex2(L * j / w, 1 - (h - L * i) / h), ccc4f(1, 1, 1, 1));
        }
    }
    for (int i = 0; i < m_nRow; ++i) {
        for (int j = 0; j < m_nCol; ++j) {
            const int k = i * (m_nCol + 1) + j;
            m_mesh->addTriangle(k, k + m_nCol + 1, k + m_nCol + 2);
            m_mesh->addTriangle(k, k + m_nCol + 2, k + 1);
        }
    }
    // step offsets these untouched coordinates each time, so shifts don't add up from step to
    // step.
    m_restTexCoords = m_mesh->texCoordList;
    for (CrippleBuffer& b : m_buffers) b.mat.assign(m_nRow + 1, std::vector<float>(m_nCol + 1, 0));
    m_indexVBO.submit(*m_mesh, GL_STATIC_DRAW);
    scheduleUpdate();
    return true;
}

void CrippleSprite::update(float dt)
{
    m_time += dt;
    if (m_time < kStepInterval) return;
    // The remainder is dropped and a long frame still gives one step. At 60 frames a second, every
    // second frame passes the interval, which makes 30 steps a second.
    m_time = 0;
    step();
}

void CrippleSprite::step()
{
    auto& A = m_current->mat;
    auto& B = m_previous->mat;
    // The loops leave out the border, whose heights stay 0, so the four neighbours exist for each
    // cell visited.
    for (int i = 1; i < m_nRow; ++i) {
        for (int j = 1; j < m_nCol; ++j) {
            // B holds the heights of one step earlier and is overwritten in place, which works
            // because only the cell's own old value is read from it. With B at 0, a lone -8 in A
            // gives each inner neighbour -8 * 0.4375 = -3.5.
            B[i][j] = (A[i - 1][j] + A[i + 1][j] + A[i][j - 1] + A[i][j + 1] - 2 * B[i][j]) * (0.5f - 0.5f / kDamping);
            const int k = i * (m_nCol + 1) + j;
            m_mesh->texCoordList[k] = tex2(m_restTexCoords[k].u + (A[i - 1][j] - A[i + 1][j]) * kTexCoordPerHeight,
                                           m_restTexCoords[k].v + (A[i][j - 1] - A[i][j + 1]) * kTexCoordPerHeight);
        }
    }
    std::swap(m_current, m_previous);
    m_indexVBO.submitTexCoord(m_mesh->texCoordList, GL_DYNAMIC_DRAW);
}

void CrippleSprite::doTouch(const CCPoint& point, float depth, float radius)
{
    if (!(radius > 0)) return;
    CCPoint p = CCPointApplyAffineTransform(point, parentToNodeTransform());
    // Rows count down from the top while node space counts up from the bottom.
    p.y = getContentSize().height - p.y;
    const float L = m_gridSideLen;
    // The ranges are clamped to the inner cells; a touch far outside the grid leaves them empty.
    const int iMin = std::max(1, static_cast<int>(std::floor((p.y - radius) / L)));
    const int iMax = std::min(m_nRow - 1, static_cast<int>(std::ceil((p.y + radius) / L)));
    const int jMin = std::max(1, static_cast<int>(std::floor((p.x - radius) / L)));
    const int jMax = std::min(m_nCol - 1, static_cast<int>(std::ceil((p.x + radius) / L)));
    auto& A = m_current->mat;
    for (int i = iMin; i <= iMax; ++i) {
        for (int j = jMin; j <= jMax; ++j) {
            const float d = CCPoint(L * j, L * i).getDistance(p);
            // A cosine bell: the full depth at the centre, half at radius / 2 and nothing at the
            // radius. The dent reaches the screen with a later step.
            if (d < radius) A[i][j] -= depth * (std::cos(d * kPi / radius) * 0.5f + 0.5f);
        }
    }
}

void CrippleSprite::draw()
{
    CCGLProgram* program = getShaderProgram();
    if (!program || !getTexture()) return;
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    const bool wasClipping = view->isScissorEnabled();
    const CCRect previous = view->getScissorRect();
    const CCSize size = getContentSize();
    // For a rotated sprite this is the upright box around it, so the clipping is looser than the
    // picture's own edges.
    CCRect box = CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), nodeToWorldTransform());
    if (wasClipping) {
        const float x0 = std::max(box.getMinX(), previous.getMinX()), y0 = std::max(box.getMinY(), previous.getMinY());
        const float x1 = std::min(box.getMaxX(), previous.getMaxX()), y1 = std::min(box.getMaxY(), previous.getMaxY());
        // Rectangles that don't overlap would give a negative size, which OpenGL rejects; 0 clips
        // everything instead.
        box = CCRect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    glEnable(GL_SCISSOR_TEST);
    view->setScissorInPoints(box.origin.x, box.origin.y, box.size.width, box.size.height);
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    program->use();
    program->setUniformsForBuiltins();
    ccGLBindTexture2D(getTexture()->getName());
    m_indexVBO.draw();
    if (m_isDrawDebug) drawWire();
    // The clipping found on entry is put back so that nodes drawn afterwards keep it.
    if (wasClipping) {
        view->setScissorInPoints(previous.origin.x, previous.origin.y, previous.size.width, previous.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void CrippleSprite::drawWire()
{
    for (const CIDTriangle& t : m_mesh->IDtriList) {
        CCPoint corners[3];
        for (int k = 0; k < 3; ++k) corners[k] = CCPoint(m_mesh->vlist[t.m_vID[k]].x, m_mesh->vlist[t.m_vID[k]].y);
        ccDrawPoly(corners, 3, true);
    }
}

}  // namespace ens
