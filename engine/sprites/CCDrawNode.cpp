#include "CCDrawNode.h"

#include <algorithm>
#include <cstddef>

#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

// Clamps first, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
GLubyte toByte(float v) { return static_cast<GLubyte>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

ccColor4B toBytes(const ccColor4F& c) { return ccc4(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)); }

// tex is where the point lies relative to the shape's round edge: length 1 is the edge, 0 is solid.
ccV2F_C4B_T2F corner(const CCPoint& p, const ccColor4B& color, float u, float v)
{
    return ccV2F_C4B_T2F{vertex2(p.x, p.y), color, tex2(u, v)};
}

CCGLProgram* drawNodeProgram()
{
    // Null until OpenGL is ready, so a node can be created before that and gets its program at its
    // first draw.
    if (!CCEGLView::sharedOpenGLView()->isOpenGLReady()) return nullptr;
    return CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionLengthTexureColor);
}

}  // namespace

CCDrawNode* CCDrawNode::create()
{
    CCDrawNode* node = new CCDrawNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool CCDrawNode::init()
{
    if (!CCNode::init()) return false;
    if (CCGLProgram* program = drawNodeProgram()) setShaderProgram(program);
    return true;
}

// Stores two triangles that share the diagonal b-c. Passing the corners in order around the
// outline instead would make the triangles overlap and leave part of the quad uncovered.
void CCDrawNode::addQuad(const ccV2F_C4B_T2F& a, const ccV2F_C4B_T2F& b, const ccV2F_C4B_T2F& c,
                         const ccV2F_C4B_T2F& d)
{
    // a-b is one side and c-d the opposite one, in the same direction.
    m_vertices.insert(m_vertices.end(), {a, b, c, b, d, c});
}

void CCDrawNode::drawDot(const CCPoint& position, float radius, const ccColor4F& color)
{
    ccColor4B c = toBytes(color);
    // The square's corners lie at length 1.41, outside the edge at 1, so the interpolated
    // coordinate cuts the disc out of the square.
    addQuad(corner(position + ccp(-radius, -radius), c, -1, -1), corner(position + ccp(-radius, radius), c, -1, 1),
            corner(position + ccp(radius, -radius), c, 1, -1), corner(position + ccp(radius, radius), c, 1, 1));
}

void CCDrawNode::drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color)
{
    ccColor4B c = toBytes(color);
    CCPoint along = (to - from).normalize() * radius;  // a zero-length segment becomes a dot
    // The direction turned by 90 degrees, with the same length. From (0,0) to (10,0) with radius
    // 2, along is (2,0) and across is (0,2), so the body covers y from -2 to 2 and the caps reach
    // x = -2 and x = 12.
    CCPoint across(-along.y, along.x);
    // The body, then a half-disc cap beyond each end.
    addQuad(corner(from - across, c, 0, -1), corner(from + across, c, 0, 1), corner(to - across, c, 0, -1),
            corner(to + across, c, 0, 1));
    // The first coordinate runs from -1 at the outer end to 0 where the cap meets the body, so the
    // two join without a visible edge.
    addQuad(corner(from - along - across, c, -1, -1), corner(from - along + across, c, -1, 1),
            corner(from - across, c, 0, -1), corner(from + across, c, 0, 1));
    addQuad(corner(to - across, c, 0, -1), corner(to + across, c, 0, 1), corner(to + along - across, c, 1, -1),
            corner(to + along + across, c, 1, 1));
}

void CCDrawNode::drawPolygon(const CCPoint* vertices, unsigned int count, const ccColor4F& fillColor,
                             float borderWidth, const ccColor4F& borderColor)
{
    if (!vertices || count < 3) {
        CCLog("CCDrawNode: a polygon needs at least 3 points (got %u)", vertices ? count : 0);
        return;
    }
    ccColor4B fill = toBytes(fillColor);
    // A fill whose alpha rounds to 0 adds no triangles, which leaves just the border.
    if (fill.a > 0) {
        // A fan of count - 2 triangles: 4 points give (0,1,2) and (0,2,3).
        for (unsigned int i = 1; i + 1 < count; ++i) {
            m_vertices.push_back(corner(vertices[0], fill, 0, 0));
            m_vertices.push_back(corner(vertices[i], fill, 0, 0));
            m_vertices.push_back(corner(vertices[i + 1], fill, 0, 0));
        }
    }
    if (borderWidth <= 0) return;
    for (unsigned int i = 0; i < count; ++i) {
        // The modulo joins the last point back to the first. Each edge is a full segment of 6
        // triangles, and the round caps of neighbouring edges overlap to fill the corners.
        drawSegment(vertices[i], vertices[(i + 1) % count], borderWidth, borderColor);
    }
}

void CCDrawNode::draw()
{
    if (m_vertices.empty()) return;
    if (!m_pShaderProgram) setShaderProgram(drawNodeProgram());
    if (!m_pShaderProgram) return;
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    ccGLPointVertices(m_vertices.data());
    ccGLDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
}
