#ifndef QV_QVSHADERNODE_H
#define QV_QVSHADERNODE_H

#include <GLES2/gl2.h>

#include <string>

#include "CCSprite.h"

class CCGLProgram;

// A node that shows the screen area it covers again through a caller's shader: each frame it copies that area of the
// framebuffer (as drawn so far this frame) into a texture of its own and draws two triangles over it. The shader reads
// "a_position" (two floats, node space, (0, 0) to the content size) and "a_color" (constant, setColor), and the
// uniforms "resolution" (vec2, the content size), "time" (float, seconds since initialisation) and "tex0" (sampler,
// the copy, unit 0).
//
// The node covers the window (content size = window size, anchored at its lower-left corner at the origin). The copy
// target is a GL texture the node owns (made at the first draw, again after a context loss, deleted with the node),
// so no other sprite sees the copy. The program belongs to the node and is built again from the same sources on
// "event_come_to_foreground" (the context was re-created). Render thread only.
class QVShaderNode : public CCSprite {
public:
    ~QVShaderNode() override;

    // Null when the picture cannot be loaded or the program cannot be built.
    static QVShaderNode* create(const char* imageFile, const char* vertexShaderSource,
                                const char* fragmentShaderSource);
    bool initWithVertex(const char* imageFile, const char* vertexShaderSource, const char* fragmentShaderSource);

    void update(float dt) override { time += dt; }
    void setContentSize(const CCSize& size) override;
    void setColor(const ccColor4F& colour) { color = colour; }
    using CCSprite::setColor;
    void draw() override;

    GLint resolutionLocation = -1;
    GLint timeLocation = -1;
    GLint tex0Location = -1;
    GLint colorAttribute = -1;
    GLint positionAttribute = -1;
    float time = 0;
    float resolution[2] = {0, 0};
    float centre[2] = {0, 0};
    ccColor4F color{1, 1, 1, 1};

private:
    bool buildProgram();
    CCGLProgram* m_ownProgram = nullptr;  // the program this node made (its shader program holds it)
    void contextRecreated(CCObject* sender);
    GLuint copyTarget();
    void releaseCopyTarget();

    std::string m_vertexSource;
    std::string m_fragmentSource;
    GLuint m_copyTexture = 0;
    unsigned int m_copyGeneration = 0;
};

#endif
