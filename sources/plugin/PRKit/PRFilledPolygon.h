#ifndef QV_PLUGIN_PRKIT_PRFILLEDPOLYGON_H
#define QV_PLUGIN_PRKIT_PRFILLEDPOLYGON_H

#include <vector>

#include "CCNode.h"
#include "CCProtocols.h"
#include "ccTypes.h"
#include "CCStrongRef.h"

class CCPointArray;
class CCTexture2D;
class PRTriangulator;

// A simple polygon filled with a repeating texture.
//
// The outline (in node points) is triangulated once per setPoints by the triangulator; texture coordinates follow the
// vertex positions, so the texture tiles in node space: a corner p gets (p.x, p.y) x content scale / texture pixel
// width, with t flipped (1 - t). Both axes use the pixel width, so the texture is expected to be square (and a power
// of two, for GL_REPEAT). The texture is drawn with GL_NEAREST filtering, GL_REPEAT wrapping and the blend function
// matching its alpha (premultiplied or straight), with the stock program "ShaderPositionTexture".
class PRFilledPolygon : public CCNode, public CCTextureProtocol {
public:
    // The ear-clipping triangulator (PRRatcliffTriangulator).
    static PRFilledPolygon* create(CCPointArray* points, CCTexture2D* texture);
    static PRFilledPolygon* create(CCPointArray* points, CCTexture2D* texture, PRTriangulator* triangulator);
    PRFilledPolygon();
    ~PRFilledPolygon() override;
    bool initWithMember(CCPointArray* points, CCTexture2D* texture);
    bool initWithMember(CCPointArray* points, CCTexture2D* texture, PRTriangulator* triangulator);

    // Triangulates the outline (no triangulator or no triangles: nothing is drawn) and, when a texture is set,
    // computes the texture coordinates again.
    void setPoints(CCPointArray* points);
    // Retains the texture and sets its parameters, blend function and coordinates (also when it is the current one).
    void setTexture(CCTexture2D* texture) override;
    CCTexture2D* getTexture() override { return m_texture; }
    void setTriangulator(PRTriangulator* triangulator);  // retained; used by the next setPoints
    PRTriangulator* getTriangulator() const { return m_triangulator; }
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    // Three per triangle.
    int getVertexCount() const { return static_cast<int>(m_trianglePoints.size()); }
    const std::vector<ccVertex2F>& getTrianglePoints() const { return m_trianglePoints; }
    const std::vector<ccVertex2F>& getTextureCoordinates() const { return m_textureCoordinates; }

    void draw() override;

private:
    void computeTextureCoordinates();

    std::vector<ccVertex2F> m_trianglePoints;
    std::vector<ccVertex2F> m_textureCoordinates;
    CCStrongRef<CCTexture2D> m_texture;
    CCStrongRef<PRTriangulator> m_triangulator;
    ccBlendFunc m_blendFunc;
};

#endif
