#ifndef QV_UTILS_GLUTILS_H
#define QV_UTILS_GLUTILS_H

#include <vector>

#include "CCGeometry.h"
#include "ccTypes.h"

class CCGLProgram;

// OpenGL ES 2.0, the engine's drawing primitives and its program object for scripted draw callbacks, one call each
// (bound as GlUtils), plus 32-bit bit operations. Render thread only (the GL context).
//
// GL names and enumerations are plain numbers. The GL wrappers report nothing: glGetError is the script's to call.
//
// The text forms of the vertex attributes ("x,y|x,y" points, "r,g,b,a|..." colours) parse the text into an array
// that this class keeps for its attribute index (position 0, colour 1, texture coordinates 2) until the next text for
// that index replaces it, so a draw callback may set them every frame without growing memory. The pointer form takes
// the caller's memory, which must outlive the draw.
class GlUtils {
public:
    static void enable(unsigned int capability);
    static void disable(unsigned int capability);
    static void blendFunc(unsigned int source, unsigned int destination);
    static void colorMask(bool red, bool green, bool blue, bool alpha);
    static void lineWidth(float width);
    static void activeTexture(unsigned int unit);
    static void bindTexture(unsigned int target, unsigned int texture);
    static void clearColor(float red, float green, float blue, float alpha);
    // Refused with a log line when it would read past an enabled attribute's text array (below).
    static void drawArrays(unsigned int mode, int first, int count);

    static void vertexAttribPointer(unsigned int index, int size, unsigned int type, bool normalized, int stride,
                                    const void* pointer);
    // An empty text leaves the attribute as it was.
    static void vertexAttribPosition(int size, unsigned int type, bool normalized, int stride, const char* points);
    static void vertexAttribColor(int size, unsigned int type, bool normalized, int stride, const char* colors);
    static void vertexAttribTexCoords(int size, unsigned int type, bool normalized, int stride, const char* points);
    // The engine's attribute mask (kCCVertexAttribFlag_*): the named arrays on, the other two of the three off.
    static void enableVertexAttribs(unsigned int flags);
    // The engine's cached texture bind. Scripts also reach it under the engine's short name (see GlUtilsScript).
    static void bindTexture2DCached(unsigned int texture);

    static int getUniformLocation(unsigned int program, const char* name);
    static void uniform1i(int location, int value);
    static void uniform1f(int location, float value);

    // Pushes and pops the current matrix stack. A pop without a push made here is refused with a log line.
    static void kmPushMatrix();
    static void kmPopMatrix();

    static void pointSize(float size);
    static void drawColor4F(float red, float green, float blue, float alpha);
    // Each channel is truncated to a whole number and taken modulo 256.
    static void drawColor4B(float red, float green, float blue, float alpha);
    static void drawPoint(const CCPoint& point);
    static void drawLine(const CCPoint& origin, const CCPoint& destination);
    static void drawCircle(const CCPoint& centre, float radius, float angle, unsigned int segments,
                           bool drawLineToCentre);
    static void drawCircle(const CCPoint& centre, float radius, float angle, unsigned int segments,
                           bool drawLineToCentre, float scaleX, float scaleY);
    static void drawRect(const CCPoint& origin, const CCPoint& destination);
    static void drawSolidRect(const CCPoint& origin, const CCPoint& destination, const ccColor4F& color);
    // The first min(count, points.size()) points.
    static void drawPoly(const std::vector<CCPoint>& points, unsigned int count, bool closed);
    static void drawSolidPoly(const std::vector<CCPoint>& points, unsigned int count, const ccColor4F& color);
    static void drawQuadBezier(const CCPoint& origin, const CCPoint& control, const CCPoint& destination,
                               unsigned int segments);
    static void drawCubicBezier(const CCPoint& origin, const CCPoint& control1, const CCPoint& control2,
                                const CCPoint& destination, unsigned int segments);

    // Compiled, not linked, autoreleased; null (with the compiler's log) when a shader does not compile.
    static CCGLProgram* createProgram(const char* vertexFile, const char* fragmentFile);
    static CCGLProgram* createProgramBA(const char* vertexSource, const char* fragmentSource);
    // The program calls do nothing for a null program (and give false, -1 or 0).
    static void programAddAttribute(CCGLProgram* program, const char* name, unsigned int index);
    static bool programLink(CCGLProgram* program);
    static void programUse(CCGLProgram* program);
    static void programUpdateUniforms(CCGLProgram* program);
    static int programGetUniformLocationForName(CCGLProgram* program, const char* name);
    static void programSetUniformLocationWith1i(CCGLProgram* program, int location, int value);
    static void programSetUniformLocationWith1f(CCGLProgram* program, int location, float value);
    static void programRetain(CCGLProgram* program);
    static void programRelease(CCGLProgram* program);
    static unsigned int programGetProgram(CCGLProgram* program);

    // Kept for scripts that call it: does nothing.
    static void checkErrorDebug();
    // On 32-bit words: each argument is truncated and taken modulo 2^32 (so 0xFF000000 and -16777216 are the same
    // word), and the result is the word read as a signed 32-bit integer (bitNot(0) is -1).
    static int bitOr(double a, double b);
    static int bitAnd(double a, double b);
    static int bitNot(double a);
};

#endif
