/*
 * Builds a GL program from two shader sources and feeds it its uniforms. The order of calls
 * matters: an init function compiles and attaches the shaders, addAttribute fixes attribute
 * indices, link produces the program, and updateUniforms finds the built-in uniforms. For each
 * draw, use() comes before setUniformsForBuiltins or the other setters, because they write to
 * whichever program is current. Failed compiles and links release their GL objects and keep the
 * driver's log, and the context generation recorded at init decides whether names may still be
 * deleted.
 */
#include "CCGLProgram.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCMatrixStack.h"
#include "ccGLStateCache.h"

namespace {

// The cast matters because isalnum is undefined for negative values, which a plain char can hold
// for non-ASCII bytes.
bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The next whitespace-separated word of `text` at or after `pos`.
std::string nextWord(const std::string& text, size_t* pos)
{
    // If only whitespace is left, the result is empty and the position does not move. A character
    // such as ';' also gives an empty word, with the position left on it.
    size_t start = text.find_first_not_of(" \t\r\n", *pos);
    if (start == std::string::npos) return std::string();
    size_t end = start;
    while (end < text.size() && isIdentifierChar(text[end])) ++end;
    *pos = end;
    return text.substr(start, end - start);
}

// Checks each "precision" in turn for a qualifier followed by float. A statement like "precision
// highp int;" does not count, and the search goes on after it.
bool declaresFloatPrecision(const std::string& source)
{
    for (size_t at = source.find("precision"); at != std::string::npos; at = source.find("precision", at + 1)) {
        // Skips a match that is the tail of a longer identifier, such as "v_precision".
        if (at > 0 && isIdentifierChar(source[at - 1])) continue;
        size_t pos = at + std::strlen("precision");
        std::string qualifier = nextWord(source, &pos);
        if ((qualifier == "lowp" || qualifier == "mediump" || qualifier == "highp") &&
            nextWord(source, &pos) == "float") {
            return true;
        }
    }
    return false;
}

// #version and #extension must come before any other token, so the precision statement goes after them (comment
// lines in between are skipped).
size_t precisionInsertionPoint(const std::string& source)
{
    size_t insertAt = 0;
    for (size_t lineStart = 0; lineStart < source.size();) {
        // find returns npos on a last line without a newline; min turns that into the end of the
        // source, so the loop still finishes.
        size_t lineEnd = std::min(source.find('\n', lineStart), source.size());
        std::string line = source.substr(lineStart, lineEnd - lineStart);
        size_t next = std::min(lineEnd + 1, source.size());
        size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos && line.compare(first, 2, "//") != 0) {
            // The first line of real code ends the scan, while insertAt keeps the position after
            // the last directive. For "#version 100", a comment line and then code, the result is
            // 13, the start of the comment line.
            if (line.compare(first, 8, "#version") != 0 && line.compare(first, 10, "#extension") != 0) break;
            insertAt = next;
        }
        lineStart = next;
    }
    return insertAt;
}

std::string infoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the terminating null, so 1 means an empty log.
    if (length <= 1) return std::string();
    std::vector<GLchar> text(static_cast<size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

unsigned int currentContextGeneration() { return CCEGLView::sharedOpenGLView()->getContextGeneration(); }

}  // namespace

std::string ccFragmentSourceWithDefaultPrecision(const std::string& source)
{
    // GLSL ES gives floats no default precision in fragment shaders, so a source that declares
    // none would fail to compile on any float variable. One that declares its own is returned
    // unchanged.
    if (declaresFloatPrecision(source)) return source;
    std::string result = source;
    size_t at = precisionInsertionPoint(source);
    // A directive on a last line without a newline would swallow the inserted statement. For the
    // source "#version 100" a newline goes in at 12 and the statement at 13.
    if (at > 0 && result[at - 1] != '\n') result.insert(at++, "\n");
    result.insert(at, "precision mediump float;\n");
    return result;
}

CCGLProgram::~CCGLProgram() { releaseGLObjects(); }

// Can be called again on the same object: the earlier program, uniform locations and logs are
// dropped first, even if the new sources turn out to be missing or broken. Success means compiled
// and attached, not yet linked.
bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vShaderByteArray, const GLchar* fShaderByteArray)
{
    releaseGLObjects();
    forgetUniforms();
    m_vertexLog.clear();
    m_fragmentLog.clear();
    m_programLog.clear();
    if (!vShaderByteArray || !fShaderByteArray) {
        CCLog("CCGLProgram: a shader source is missing");
        return false;
    }
    m_contextGeneration = currentContextGeneration();
    m_program = glCreateProgram();
    // A failed vertex shader stops the chain, so the fragment shader is not compiled and its log
    // stays empty.
    if (!compileShader(&m_vertShader, GL_VERTEX_SHADER, vShaderByteArray, &m_vertexLog) ||
        !compileShader(&m_fragShader, GL_FRAGMENT_SHADER, ccFragmentSourceWithDefaultPrecision(fShaderByteArray),
                       &m_fragmentLog)) {
        releaseGLObjects();
        return false;
    }
    glAttachShader(m_program, m_vertShader);
    glAttachShader(m_program, m_fragShader);
    return true;
}

// Both files are read before anything is released, so an unreadable file leaves the existing
// program as it was.
bool CCGLProgram::initWithVertexShaderFilename(const char* vShaderFilename, const char* fShaderFilename)
{
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string vertexSource, fragmentSource;
    if (!vShaderFilename || !files->readFile(files->fullPathForFilename(vShaderFilename), vertexSource)) {
        CCLog("CCGLProgram: cannot read the vertex shader %s", vShaderFilename ? vShaderFilename : "(null)");
        return false;
    }
    if (!fShaderFilename || !files->readFile(files->fullPathForFilename(fShaderFilename), fragmentSource)) {
        CCLog("CCGLProgram: cannot read the fragment shader %s", fShaderFilename ? fShaderFilename : "(null)");
        return false;
    }
    return initWithVertexShaderByteArray(vertexSource.c_str(), fragmentSource.c_str());
}

// The shader name is stored before compiling so that the caller can delete it after a failure. The
// log is fetched on success too, since it may hold warnings.
bool CCGLProgram::compileShader(GLuint* shader, GLenum type, const std::string& source, std::string* log)
{
    *shader = glCreateShader(type);
    const GLchar* text = source.c_str();
    glShaderSource(*shader, 1, &text, nullptr);
    glCompileShader(*shader);
    GLint status = GL_FALSE;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    *log = infoLog(*shader, false);
    if (status != GL_TRUE) {
        CCLog("CCGLProgram: failed to compile the %s shader:\n%s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
              log->c_str());
        return false;
    }
    return true;
}

// GL applies the binding at the next link, so this has to come after init and before link().
void CCGLProgram::addAttribute(const char* attributeName, GLuint index)
{
    if (m_program) glBindAttribLocation(m_program, index, attributeName);
}

// Works once per init, because the shaders are detached and deleted here whatever the outcome. The
// log is read before a failed program is released, as it disappears with the program.
bool CCGLProgram::link()
{
    if (!m_program) {
        CCLog("CCGLProgram: link() without a compiled program");
        return false;
    }
    glLinkProgram(m_program);
    // The shaders are not needed once linked; the program keeps its own copy of the code.
    for (GLuint* shader : {&m_vertShader, &m_fragShader}) {
        if (*shader) {
            glDetachShader(m_program, *shader);
            glDeleteShader(*shader);
            *shader = 0;
        }
    }
    GLint status = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &status);
    m_programLog = infoLog(m_program, true);
    if (status != GL_TRUE) {
        CCLog("CCGLProgram: failed to link the program %u:\n%s", m_program, m_programLog.c_str());
        releaseGLObjects();
        return false;
    }
    return true;
}

// Call after a successful link. Linking sets uniforms back to zero, so the projection is marked as
// not uploaded. The program must be current before the sampler is pointed at texture unit 0. A
// uniform the shader lacks gets location -1, which the setters skip.
void CCGLProgram::updateUniforms()
{
    m_uniforms[kCCUniformPMatrix] = getUniformLocationForName(kCCUniformPMatrix_s);
    m_uniforms[kCCUniformMVMatrix] = getUniformLocationForName(kCCUniformMVMatrix_s);
    m_uniforms[kCCUniformMVPMatrix] = getUniformLocationForName(kCCUniformMVPMatrix_s);
    m_uniforms[kCCUniformSampler] = getUniformLocationForName(kCCUniformSampler_s);
    m_projectionUploaded = false;
    use();
    setUniformLocationWith1i(m_uniforms[kCCUniformSampler], 0);
}

void CCGLProgram::use() { ccGLUseProgram(m_program); }

void CCGLProgram::setUniformsForBuiltins() { setUniformsForBuiltins(ccglGetMatrix(kCCMatrixModelView)); }

// The projection seldom changes between draws, and GL keeps uniform values per program, so it is
// sent only when its serial or its contents differ from the last upload. The model-view and
// combined matrices are sent on each call.
void CCGLProgram::setUniformsForBuiltins(const CCMat4& modelView)
{
    CCMat4 projection = ccglGetMatrix(kCCMatrixProjection);
    bool projectionChanged = !m_projectionUploaded || m_projectionSerial != ccGLProjectionMatrixSerial() ||
                             std::memcmp(m_uploadedProjection, projection.m, sizeof(projection.m)) != 0;
    // Without a projection uniform nothing is recorded as uploaded; the combined matrix below
    // still carries the projection.
    if (projectionChanged && m_uniforms[kCCUniformPMatrix] != -1) {
        setUniformLocationWithMatrix4fv(m_uniforms[kCCUniformPMatrix], projection.m, 1);
        std::memcpy(m_uploadedProjection, projection.m, sizeof(projection.m));
        m_projectionSerial = ccGLProjectionMatrixSerial();
        m_projectionUploaded = true;
    }
    setUniformLocationWithMatrix4fv(m_uniforms[kCCUniformMVMatrix], modelView.m, 1);
    // With column vectors the right-hand matrix acts first: model-view, then projection.
    CCMat4 mvp = projection * modelView;
    setUniformLocationWithMatrix4fv(m_uniforms[kCCUniformMVPMatrix], mvp.m, 1);
}

GLint CCGLProgram::getUniformLocationForName(const char* name) const
{
    if (!m_program || !name) return -1;
    return glGetUniformLocation(m_program, name);
}

// This and the setters below ignore location -1, so callers need not check whether a shader uses a
// given uniform.
void CCGLProgram::setUniformLocationWith1i(GLint location, GLint i1)
{
    if (location != -1) glUniform1i(location, i1);
}

void CCGLProgram::setUniformLocationWith1f(GLint location, GLfloat f1)
{
    if (location != -1) glUniform1f(location, f1);
}

void CCGLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2)
{
    if (location != -1) glUniform2f(location, f1, f2);
}

void CCGLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3)
{
    if (location != -1) glUniform3f(location, f1, f2, f3);
}

void CCGLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4)
{
    if (location != -1) glUniform4f(location, f1, f2, f3, f4);
}

// The count is in vectors, not floats: 3 here reads 6 floats, and 3 in the 4fv version reads 12.
void CCGLProgram::setUniformLocationWith2fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays)
{
    if (location != -1 && floats) glUniform2fv(location, static_cast<GLsizei>(numberOfArrays), floats);
}

void CCGLProgram::setUniformLocationWith3fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays)
{
    if (location != -1 && floats) glUniform3fv(location, static_cast<GLsizei>(numberOfArrays), floats);
}

void CCGLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays)
{
    if (location != -1 && floats) glUniform4fv(location, static_cast<GLsizei>(numberOfArrays), floats);
}

void CCGLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrices,
                                                  unsigned int numberOfMatrices)
{
    if (location != -1 && matrices) {
        // GL ES 2.0 accepts only GL_FALSE for transpose, so each matrix must be 16 floats in
        // column-major order.
        glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrices);
    }
}

// Drops the GL names without deleting them, for when their context has already gone. The object
// needs a new init before it can draw again.
void CCGLProgram::reset()
{
    m_program = m_vertShader = m_fragShader = 0;
    forgetUniforms();
}

void CCGLProgram::forgetUniforms()
{
    for (GLint& location : m_uniforms) location = -1;
    m_projectionUploaded = false;
}

void CCGLProgram::releaseGLObjects()
{
    // Names from an older context are dead; deleting them now could hit an object of the new context.
    if (m_contextGeneration == currentContextGeneration()) {
        if (m_vertShader) glDeleteShader(m_vertShader);
        if (m_fragShader) glDeleteShader(m_fragShader);
        if (m_program) ccGLDeleteProgram(m_program);
    }
    // Zeroed whether or not anything was deleted, so a second call finds nothing to release.
    m_program = m_vertShader = m_fragShader = 0;
}
