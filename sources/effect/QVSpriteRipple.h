#ifndef QV_QVSPRITERIPPLE_H
#define QV_QVSPRITERIPPLE_H

#include <GLES2/gl2.h>

#include <array>
#include <memory>
#include <vector>

#include "CCNode.h"
#include "ccTypes.h"

class CCGLProgram;
class CCTexture2D;

#define RIPPLE_DEFAULT_QUAD_COUNT_X 100
#define RIPPLE_DEFAULT_QUAD_COUNT_Y 60
#define RIPPLE_BASE_GAIN 0.1f
#define RIPPLE_DEFAULT_RADIUS 400
#define RIPPLE_DEFAULT_RIPPLE_CYCLE 0.4f
#define RIPPLE_DEFAULT_LIFESPAN 4.0f
#define RIPPLE_CHILD_MODIFIER 2
#define RIPPLE_CHILD_COUNT 4
// More ripples than this (parents and their mirrored children together) are ignored.
#define RIPPLE_MAX_COUNT 299

enum { RIPPLE_CHILD_LEFT = 0, RIPPLE_CHILD_TOP = 1, RIPPLE_CHILD_RIGHT = 2, RIPPLE_CHILD_BOTTOM = 3 };
enum { RIPPLE_TYPE_RUBBER = 0, RIPPLE_TYPE_GEL = 1, RIPPLE_TYPE_WATER = 2 };

// One ring wave: started by the caller (parent) or mirrored at a window edge (child).
struct rippleData {
    bool parent;
    bool childCreated[RIPPLE_CHILD_COUNT];
    int rippleType;
    CCPoint center;            // points, node space
    CCPoint centerCoordinate;  // the centre in texture coordinates
    float radius;
    float strength;
    float runtime;  // seconds since the start
    float currentRadius;
    float rippleCycle;
    float lifespan;  // seconds
};

// A picture drawn as a fine mesh through the ripple shader ("res/plg/effect/QVSpriteRipple.vsh" and ".fsh"): ring waves
// started with addRipple grow from their point at radius / lifespan points a second, fade, end after their lifespan,
// and are mirrored by child ripples where they reach a window edge, so they seem to bounce off it.
//
// The node owns its program, its texture reference, the mesh arrays and the ripples. The mesh of quadCountX x
// quadCountY cells is built by initWithFile; the count setters take effect at the next tessellation, and drawing always
// uses the arrays and counts of the last one. Each frame uploads five uniforms per ripple; the shader follows the first
// 16 ripples and ignores the rest. On "event_come_to_foreground" (the context was re-created) the program is built
// again. Render thread only.
class QVSpriteRipple : public CCNode {
public:
    QVSpriteRipple() = default;
    ~QVSpriteRipple() override;

    // Null when the shader files or the picture cannot be loaded.
    static QVSpriteRipple* createWithFile(const char* imageFile);
    bool initWithFile(const char* imageFile);

    // Ignored once RIPPLE_MAX_COUNT ripples exist.
    void addRipple(const CCPoint& position, int type, float strength);
    void update(float dt) override;
    void draw() override;

    CCTexture2D* getTexture() const { return m_texture; }
    void setTexture(CCTexture2D* texture);
    int getQuadCountX() const { return m_quadCountX; }
    void setQuadCountX(int count) { m_quadCountX = count; }
    int getQuadCountY() const { return m_quadCountY; }
    void setQuadCountY(int count) { m_quadCountY = count; }
    int getVerticesPrStrip() const { return m_verticesPrStrip; }
    void setVerticesPrStrip(int count) { m_verticesPrStrip = count; }
    int getBuffSize() const { return m_buffSize; }
    void setBuffSize(int size) { m_buffSize = size; }
    // The mesh of the last tessellation: buffSize entries each, strip after strip.
    const ccVertex2F* getVertice() const { return m_vertice.data(); }
    const ccVertex2F* getTextureCoordinate() const { return m_textureCoordinate.data(); }
    const GLfloat* getEdgeVertice() const { return m_edgeVertice.data(); }
    const std::vector<std::unique_ptr<rippleData>>& getRippleList() const { return m_rippleList; }

private:
    bool buildProgram();
    CCGLProgram* m_ownProgram = nullptr;  // the program this node made (its shader program holds it)
    void contextRecreated(CCObject* sender);
    void tesselate();
    CCPoint coordinateOf(const CCPoint& point) const;
    void addChild(rippleData& parent, int side, const CCPoint& mirrored);
    void uploadRipples();

    CCTexture2D* m_texture = nullptr;
    int m_quadCountX = RIPPLE_DEFAULT_QUAD_COUNT_X;
    int m_quadCountY = RIPPLE_DEFAULT_QUAD_COUNT_Y;
    int m_verticesPrStrip = 0;
    int m_buffSize = 0;
    std::vector<ccVertex2F> m_vertice;
    std::vector<ccVertex2F> m_textureCoordinate;
    std::vector<GLfloat> m_edgeVertice;
    int m_meshStrips = 0;       // of the last tessellation: what draw uses
    int m_meshStripLength = 0;
    std::vector<std::unique_ptr<rippleData>> m_rippleList;
    GLint m_textureMaxLocation = -1;
    GLint m_rippleNumLocation = -1;
    // Locations of each ripple's five fields, by list position, looked up once.
    std::vector<std::array<GLint, 5>> m_rippleLocations;
};

#endif
