#ifndef QV_CCGLPROGRAM_H
#define QV_CCGLPROGRAM_H

#include <GLES2/gl2.h>

#include <string>

#include "CCObject.h"

struct CCMat4;

// Built-in names every program may use. The vertex attributes are bound with addAttribute before linking, at the fixed
// indices of ccGLStateCache.h; the uniforms are found by updateUniforms and filled by setUniformsForBuiltins.
#define kCCAttributeNamePosition "a_position"   // index 0
#define kCCAttributeNameColor "a_color"         // index 1
#define kCCAttributeNameTexCoord "a_texCoord"   // index 2
#define kCCUniformPMatrix_s "CC_PMatrix"        // mat4: the projection
#define kCCUniformMVMatrix_s "CC_MVMatrix"      // mat4: the model-view
#define kCCUniformMVPMatrix_s "CC_MVPMatrix"    // mat4: projection * model-view
#define kCCUniformSampler_s "CC_Texture0"       // sampler2D on texture unit 0

// A GL program: a vertex and a fragment shader compiled from text or files, linked with fixed attribute indices.
//
// Use: initWith... (compiles), addAttribute for each attribute (bound before linking), link(), updateUniforms();
// afterwards use() and setUniformsForBuiltins() before each draw.
//
// Precision rule for shader authors: a fragment shader that declares no default float precision gets
// "precision mediump float;" put in front of its first line (after any #version and #extension lines). Declare one
// yourself ("precision lowp float;", "precision highp float;") to choose another; vertex shaders are taken as written.
//
// Failures (unreadable file, compile or link error) return false and write the GL info log to CCLog; the logs stay
// readable through vertexShaderLog/fragmentShaderLog/programLog.
class CCGLProgram : public CCObject {
public:
    enum {
        kCCUniformPMatrix,
        kCCUniformMVMatrix,
        kCCUniformMVPMatrix,
        kCCUniformSampler,
        kCCUniform_MAX,
    };

    CCGLProgram() = default;
    ~CCGLProgram() override;

    bool initWithVertexShaderByteArray(const GLchar* vShaderByteArray, const GLchar* fShaderByteArray);
    // Both names are resolved through CCFileUtils.
    bool initWithVertexShaderFilename(const char* vShaderFilename, const char* fShaderFilename);

    void addAttribute(const char* attributeName, GLuint index);
    bool link();
    // Looks up the built-in uniforms, sets "CC_Texture0" to unit 0 and leaves the program in use.
    void updateUniforms();
    void use();
    // Uploads "CC_PMatrix", "CC_MVMatrix" and "CC_MVPMatrix" from the current matrix stacks. The program must be in
    // use. The projection is uploaded only when it changed since this program last uploaded it.
    void setUniformsForBuiltins();
    // The same with this model-view in place of the stack's.
    void setUniformsForBuiltins(const CCMat4& modelView);

    // -1 when the program has no active uniform of that name.
    GLint getUniformLocationForName(const char* name) const;
    GLint getUniformLocation(int builtin) const { return m_uniforms[builtin]; }

    // The program must be in use. Location -1 is ignored.
    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith2fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWith3fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    // Column-major, not transposed.
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices, unsigned int numberOfMatrices);

    GLuint getProgram() const { return m_program; }
    const std::string& vertexShaderLog() const { return m_vertexLog; }
    const std::string& fragmentShaderLog() const { return m_fragmentLog; }
    const std::string& programLog() const { return m_programLog; }

    // Forgets the GL names without deleting them (they died with the old context) and every uniform location; the
    // next initWith... starts afresh. Used to rebuild programs after the context is re-created.
    void reset();

private:
    bool compileShader(GLuint* shader, GLenum type, const std::string& source, std::string* log);
    void releaseGLObjects();
    void forgetUniforms();

    GLuint m_program = 0;
    GLuint m_vertShader = 0;
    GLuint m_fragShader = 0;
    unsigned int m_contextGeneration = 0;
    GLint m_uniforms[kCCUniform_MAX] = {-1, -1, -1, -1};
    unsigned int m_projectionSerial = 0;
    bool m_projectionUploaded = false;
    float m_uploadedProjection[16] = {};
    std::string m_vertexLog, m_fragmentLog, m_programLog;
};

// The fragment source as it is compiled: unchanged when it declares a default float precision, otherwise with
// "precision mediump float;\n" inserted after its leading #version/#extension lines.
std::string ccFragmentSourceWithDefaultPrecision(const std::string& source);

#endif
