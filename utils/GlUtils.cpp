#include "utils/GlUtils.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "CCDrawingPrimitives.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCMatrixStack.h"
#include "CCVertexSubmit.h"
#include "bindings/BridgeUtils.h"
#include "ccGLStateCache.h"

namespace {

// The arrays parsed from the text forms, one per attribute index, each kept until the next one replaces it. The GL
// pointer of an index always refers to the array kept for it, so replacing frees only what no pointer names.
// vertices[index] is how many vertices the array kept for that index holds at its size, type and stride, or -1 once
// the index points at memory given by the script, whose length is unknown.
struct TextAttributes {
    std::unique_ptr<CCPoint[]> position;
    std::unique_ptr<ccColor4F[]> color;
    std::unique_ptr<CCPoint[]> texCoords;
    long long vertices[3] = {-1, -1, -1};
};

TextAttributes& textAttributes()
{
    static TextAttributes attributes;
    return attributes;
}

int& pushedMatrices()
{
    static int pushed = 0;
    return pushed;
}

// The one place this class points an attribute itself: the script chooses size, type and stride freely, which the
// engine's fixed vertex formats (CCVertexSubmit) do not cover. Client memory, so no buffer object may stay bound.
size_t typeSize(unsigned int type)
{
    switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT: return 2;
    case GL_FIXED:
    case GL_FLOAT: return 4;
    default: return 0;
    }
}

// The vertices an array of bytes holds when each takes size values of type, stride bytes apart (0: packed).
long long verticesIn(size_t bytes, int size, unsigned int type, int stride)
{
    const size_t vertexBytes = size > 0 ? static_cast<size_t>(size) * typeSize(type) : 0;
    const size_t step = stride > 0 ? static_cast<size_t>(stride) : vertexBytes;
    if (vertexBytes == 0 || step == 0 || bytes < vertexBytes) return 0;
    return static_cast<long long>((bytes - vertexBytes) / step + 1);
}

size_t textItems(const char* text)
{
    size_t items = 1;
    for (const char* c = text; *c; ++c) items += *c == '|';
    return items;
}

void pointAttribute(unsigned int index, int size, unsigned int type, bool normalized, int stride, const void* pointer)
{
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride, pointer);
}

template <class T>
void textAttribute(std::unique_ptr<T[]>& kept, T* parsed, const char* text, unsigned int index, int size,
                   unsigned int type, bool normalized, int stride)
{
    if (!parsed) return;
    pointAttribute(index, size, type, normalized, stride, parsed);
    kept.reset(parsed);
    textAttributes().vertices[index] = verticesIn(textItems(text) * sizeof(T), size, type, stride);
}

// A draw may read only vertices the enabled text arrays hold: GL reads client memory without bounds.
bool withinTextArrays(int first, int count)
{
    for (unsigned int index = 0; index < 3; ++index) {
        const long long held = textAttributes().vertices[index];
        GLint enabled = GL_FALSE;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        if (held < 0 || !enabled) continue;
        if (first < 0 || count < 0 || static_cast<long long>(first) + count > held) {
            CCLog("GlUtils: drawArrays of vertices %d to %d refused; the text array of attribute %u holds %lld", first,
                  first + count - 1, index, held);
            return false;
        }
    }
    return true;
}

uint32_t toWord(double value)
{
    if (!std::isfinite(value)) return 0;
    double word = std::fmod(std::trunc(value), 4294967296.0);
    if (word < 0) word += 4294967296.0;
    return static_cast<uint32_t>(word);
}

int fromWord(uint32_t word) { return static_cast<int32_t>(word); }

GLubyte toByte(float value) { return static_cast<GLubyte>(toWord(value) & 0xFF); }

unsigned int drawnCount(const std::vector<CCPoint>& points, unsigned int count)
{
    return std::min(count, static_cast<unsigned int>(points.size()));
}

CCGLProgram* compiled(CCGLProgram* program, bool compiledOk)
{
    if (!compiledOk) {
        program->release();
        return nullptr;
    }
    program->autorelease();
    return program;
}

}  // namespace

void GlUtils::enable(unsigned int capability) { glEnable(capability); }
void GlUtils::disable(unsigned int capability) { glDisable(capability); }
void GlUtils::blendFunc(unsigned int source, unsigned int destination) { ccGLBlendFunc(source, destination); }
void GlUtils::colorMask(bool red, bool green, bool blue, bool alpha) { glColorMask(red, green, blue, alpha); }
void GlUtils::lineWidth(float width) { glLineWidth(width); }
void GlUtils::activeTexture(unsigned int unit) { glActiveTexture(unit); }
void GlUtils::bindTexture(unsigned int target, unsigned int texture) { glBindTexture(target, texture); }
void GlUtils::clearColor(float red, float green, float blue, float alpha) { glClearColor(red, green, blue, alpha); }
void GlUtils::drawArrays(unsigned int mode, int first, int count)
{
    if (withinTextArrays(first, count)) ccGLDrawArrays(mode, first, count);
}

void GlUtils::vertexAttribPointer(unsigned int index, int size, unsigned int type, bool normalized, int stride,
                                  const void* pointer)
{
    pointAttribute(index, size, type, normalized, stride, pointer);
    if (index < 3) textAttributes().vertices[index] = -1;
}

void GlUtils::vertexAttribPosition(int size, unsigned int type, bool normalized, int stride, const char* points)
{
    textAttribute(textAttributes().position, BridgeUtils::arrPoint(points), points, kCCVertexAttrib_Position, size,
                  type, normalized, stride);
}

void GlUtils::vertexAttribColor(int size, unsigned int type, bool normalized, int stride, const char* colors)
{
    textAttribute(textAttributes().color, BridgeUtils::arrColor4f(colors), colors, kCCVertexAttrib_Color, size, type,
                  normalized, stride);
}

void GlUtils::vertexAttribTexCoords(int size, unsigned int type, bool normalized, int stride, const char* points)
{
    textAttribute(textAttributes().texCoords, BridgeUtils::arrPoint(points), points, kCCVertexAttrib_TexCoords, size,
                  type, normalized, stride);
}

void GlUtils::enableVertexAttribs(unsigned int flags) { ccGLEnableVertexAttribs(flags); }
void GlUtils::bindTexture2DCached(unsigned int texture) { ccGLBindTexture2D(texture); }

int GlUtils::getUniformLocation(unsigned int program, const char* name)
{
    return name ? glGetUniformLocation(program, name) : -1;
}

void GlUtils::uniform1i(int location, int value) { glUniform1i(location, value); }
void GlUtils::uniform1f(int location, float value) { glUniform1f(location, value); }

void GlUtils::kmPushMatrix()
{
    ccglPushMatrix();
    ++pushedMatrices();
}

void GlUtils::kmPopMatrix()
{
    // The engine stops the program on a stack underflow; a script's unbalanced pop must not reach it.
    if (pushedMatrices() == 0) {
        CCLog("GlUtils: kmPopMatrix without a matching kmPushMatrix is ignored");
        return;
    }
    --pushedMatrices();
    ccglPopMatrix();
}

void GlUtils::pointSize(float size) { ccPointSize(size); }
void GlUtils::drawColor4F(float red, float green, float blue, float alpha) { ccDrawColor4F(red, green, blue, alpha); }

void GlUtils::drawColor4B(float red, float green, float blue, float alpha)
{
    ccDrawColor4B(toByte(red), toByte(green), toByte(blue), toByte(alpha));
}

void GlUtils::drawPoint(const CCPoint& point) { ccDrawPoint(point); }
void GlUtils::drawLine(const CCPoint& origin, const CCPoint& destination) { ccDrawLine(origin, destination); }

void GlUtils::drawCircle(const CCPoint& centre, float radius, float angle, unsigned int segments,
                         bool drawLineToCentre)
{
    ccDrawCircle(centre, radius, angle, segments, drawLineToCentre);
}

void GlUtils::drawCircle(const CCPoint& centre, float radius, float angle, unsigned int segments,
                         bool drawLineToCentre, float scaleX, float scaleY)
{
    ccDrawCircle(centre, radius, angle, segments, drawLineToCentre, scaleX, scaleY);
}

void GlUtils::drawRect(const CCPoint& origin, const CCPoint& destination) { ccDrawRect(origin, destination); }

void GlUtils::drawSolidRect(const CCPoint& origin, const CCPoint& destination, const ccColor4F& color)
{
    ccDrawSolidRect(origin, destination, color);
}

void GlUtils::drawPoly(const std::vector<CCPoint>& points, unsigned int count, bool closed)
{
    ccDrawPoly(points.data(), drawnCount(points, count), closed);
}

void GlUtils::drawSolidPoly(const std::vector<CCPoint>& points, unsigned int count, const ccColor4F& color)
{
    ccDrawSolidPoly(points.data(), drawnCount(points, count), color);
}

void GlUtils::drawQuadBezier(const CCPoint& origin, const CCPoint& control, const CCPoint& destination,
                             unsigned int segments)
{
    ccDrawQuadBezier(origin, control, destination, segments);
}

void GlUtils::drawCubicBezier(const CCPoint& origin, const CCPoint& control1, const CCPoint& control2,
                              const CCPoint& destination, unsigned int segments)
{
    ccDrawCubicBezier(origin, control1, control2, destination, segments);
}

CCGLProgram* GlUtils::createProgram(const char* vertexFile, const char* fragmentFile)
{
    if (!vertexFile || !fragmentFile) return nullptr;
    CCGLProgram* program = new CCGLProgram();
    return compiled(program, program->initWithVertexShaderFilename(vertexFile, fragmentFile));
}

CCGLProgram* GlUtils::createProgramBA(const char* vertexSource, const char* fragmentSource)
{
    if (!vertexSource || !fragmentSource) return nullptr;
    CCGLProgram* program = new CCGLProgram();
    return compiled(program, program->initWithVertexShaderByteArray(vertexSource, fragmentSource));
}

void GlUtils::programAddAttribute(CCGLProgram* program, const char* name, unsigned int index)
{
    if (program && name) program->addAttribute(name, index);
}

bool GlUtils::programLink(CCGLProgram* program) { return program && program->link(); }

void GlUtils::programUse(CCGLProgram* program)
{
    if (program) program->use();
}

void GlUtils::programUpdateUniforms(CCGLProgram* program)
{
    if (program) program->updateUniforms();
}

int GlUtils::programGetUniformLocationForName(CCGLProgram* program, const char* name)
{
    return program && name ? program->getUniformLocationForName(name) : -1;
}

void GlUtils::programSetUniformLocationWith1i(CCGLProgram* program, int location, int value)
{
    if (program) program->setUniformLocationWith1i(location, value);
}

void GlUtils::programSetUniformLocationWith1f(CCGLProgram* program, int location, float value)
{
    if (program) program->setUniformLocationWith1f(location, value);
}

void GlUtils::programRetain(CCGLProgram* program)
{
    if (program) program->retain();
}

void GlUtils::programRelease(CCGLProgram* program)
{
    if (program) program->release();
}

unsigned int GlUtils::programGetProgram(CCGLProgram* program) { return program ? program->getProgram() : 0; }

void GlUtils::checkErrorDebug() {}

int GlUtils::bitOr(double a, double b) { return fromWord(toWord(a) | toWord(b)); }
int GlUtils::bitAnd(double a, double b) { return fromWord(toWord(a) & toWord(b)); }
int GlUtils::bitNot(double a) { return fromWord(~toWord(a)); }
