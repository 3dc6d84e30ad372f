/*
 * Turns an outline into a triangle list with matching texture coordinates and draws it with a
 * tiled texture. setPoints rebuilds both arrays, while setTexture recomputes only the coordinates.
 * The arrays keep equal length because draw submits them side by side.
 */
#include "sources/plugin/PRKit/PRFilledPolygon.h"

#include "CCEGLView.h"
#include "CCGLProgram.h"
#include "CCPointArray.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"
#include "sources/plugin/PRKit/PRRatcliffTriangulator.h"

PRFilledPolygon* PRFilledPolygon::create(CCPointArray* points, CCTexture2D* texture)
{
    return create(points, texture, PRRatcliffTriangulator::create());
}

PRFilledPolygon* PRFilledPolygon::create(CCPointArray* points, CCTexture2D* texture, PRTriangulator* triangulator)
{
    PRFilledPolygon* polygon = new PRFilledPolygon();
    if (!polygon->initWithMember(points, texture, triangulator)) {
        delete polygon;
        return nullptr;
    }
    polygon->autorelease();
    return polygon;
}

PRFilledPolygon::PRFilledPolygon() : m_texture(nullptr), m_triangulator(nullptr), m_blendFunc(kCCBlendFuncDefault) {}

PRFilledPolygon::~PRFilledPolygon() = default;

bool PRFilledPolygon::initWithMember(CCPointArray* points, CCTexture2D* texture)
{
    return initWithMember(points, texture, PRRatcliffTriangulator::create());
}

bool PRFilledPolygon::initWithMember(CCPointArray* points, CCTexture2D* texture, PRTriangulator* triangulator)
{
    if (!CCNode::init()) return false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    // The triangulator goes in first because setPoints uses it at once; set later, it would leave
    // the polygon without triangles.
    setTriangulator(triangulator);
    setPoints(points);
    setTexture(texture);
    return true;
}

void PRFilledPolygon::setTriangulator(PRTriangulator* triangulator)
{
    // Triangles already built stay as they are until setPoints runs again.
    m_triangulator.reset(triangulator);
}

void PRFilledPolygon::setPoints(CCPointArray* points)
{
    m_trianglePoints.clear();
    CCPointArray* corners = m_triangulator ? m_triangulator->triangulateVertices(points) : nullptr;
    if (corners) {
        // Whole triangles only: a triangulator of another kind might hand back a stray corner.
        unsigned int count = corners->count() / 3 * 3;
        // With 8 corners, 8 / 3 * 3 gives 6, so two triangles are kept and the last two corners
        // dropped.
        for (unsigned int i = 0; i < count; ++i) {
            const CCPoint& p = corners->getControlPoints()[i];
            m_trianglePoints.push_back(vertex2(p.x, p.y));
        }
    }
    // Sized even without a texture, so that a later setTexture can fill the entries by vertex
    // index.
    m_textureCoordinates.assign(m_trianglePoints.size(), vertex2(0, 0));
    if (m_texture) computeTextureCoordinates();
}

void PRFilledPolygon::setTexture(CCTexture2D* texture)
{
    m_texture.reset(texture);
    if (!m_texture) return;
    m_texture->setTexParameters(GL_NEAREST, GL_NEAREST, GL_REPEAT, GL_REPEAT);
    // This replaces any blend function set before, so a custom one has to be set after the
    // texture.
    m_blendFunc = m_texture->hasPremultipliedAlpha() ? kCCBlendFuncDefault : kCCBlendFuncAlpha;
    computeTextureCoordinates();
}

void PRFilledPolygon::computeTextureCoordinates()
{
    float pixelsWide = static_cast<float>(m_texture->getPixelsWide());
    // With a content scale of 2 and a texture 64 pixels wide, scale is 0.03125, so the point (32,
    // 16) gets (1.0, 0.5). A width of zero gives scale 0 and puts every corner at (0, 1).
    float scale = pixelsWide > 0 ? CC_CONTENT_SCALE_FACTOR() / pixelsWide : 0.0f;
    for (size_t i = 0; i < m_trianglePoints.size(); ++i) {
        m_textureCoordinates[i] = vertex2(m_trianglePoints[i].x * scale, 1.0f - m_trianglePoints[i].y * scale);
    }
}

void PRFilledPolygon::draw()
{
    CCGLProgram* program = getShaderProgram();
    if (!m_texture || m_trianglePoints.empty() || !program) return;
    program->use();
    program->setUniformsForBuiltins();
    ccGLBindTexture2D(m_texture->getName());
    // Wrapping is state of the texture object, so a change made elsewhere since setTexture would
    // otherwise stop the tiling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    ccGLPointVertices(
        ccVertexArrays().positions(m_trianglePoints.data()).texCoords(m_textureCoordinates.data()));
    ccGLDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_trianglePoints.size()));
}
