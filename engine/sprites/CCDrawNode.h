#ifndef QV_CCDRAWNODE_H
#define QV_CCDRAWNODE_H

#include <vector>

#include "CCNode.h"
#include "CCProtocols.h"
#include "ccTypes.h"

// A node that keeps the shapes it was given and draws all of them with one draw call.
//
// Shapes are in the node's space, in points, drawn in the order they were added. Colours are straight alpha; the
// program ("ShaderPositionLengthTexureColor" by default) premultiplies them, so the default blend function is
// (GL_ONE, GL_ONE_MINUS_SRC_ALPHA). Round edges (dots, segment ends) are smoothed over their outermost tenth.
class CCDrawNode : public CCNode, public CCBlendProtocol {
public:
    static CCDrawNode* create();
    bool init() override;

    // A filled disc.
    void drawDot(const CCPoint& position, float radius, const ccColor4F& color);
    // A line with round ends, `radius` on each side of the line from `from` to `to`.
    void drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color);
    // A convex polygon (filled as a fan from the first point) with, when borderWidth > 0, a border reaching
    // borderWidth to both sides of each edge. Fewer than 3 points draw nothing and log a line.
    void drawPolygon(const CCPoint* vertices, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                     const ccColor4F& borderColor);
    // Forgets every shape.
    void clear() { m_vertices.clear(); }
    // The number of triangles stored.
    unsigned int getTriangleCount() const { return static_cast<unsigned int>(m_vertices.size() / 3); }

    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    void draw() override;

private:
    void addQuad(const ccV2F_C4B_T2F& a, const ccV2F_C4B_T2F& b, const ccV2F_C4B_T2F& c, const ccV2F_C4B_T2F& d);

    std::vector<ccV2F_C4B_T2F> m_vertices;  // three per triangle
    ccBlendFunc m_blendFunc = kCCBlendFuncDefault;
};

#endif
