/*
 * Draws a sprite through one program whose fragment shader branches on a mode number. The setters
 * only store values (rows, mode, sprite colour), and the last one to write a field wins.
 * uploadUniforms passes the fields to GL through the attribute slots that bindExtraAttributes tied
 * to the shader's names.
 */
#include "sources/effect/QVMixtureEffect.h"

#include <algorithm>

#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCTexture2D.h"

namespace {

const char* const kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec4 a_colorr;
attribute vec4 a_colorg;
attribute vec4 a_colorb;
attribute vec4 a_colora;
attribute vec2 a_texSize;
attribute float a_falg;
uniform mat4 CC_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec4 v_fragmentColorr;
varying vec4 v_fragmentColorg;
varying vec4 v_fragmentColorb;
varying vec4 v_fragmentColora;
varying vec2 v_texCoord;
varying vec2 v_texSize;
varying float v_falg;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_fragmentColorr = a_colorr;
    v_fragmentColorg = a_colorg;
    v_fragmentColorb = a_colorb;
    v_fragmentColora = a_colora;
    v_texCoord = a_texCoord;
    v_texSize = a_texSize;
    v_falg = a_falg;
}
)";

// The mode arrives as an interpolated float, so it is compared with 0.5 and 1.5, not for equality.
// In mode 1 the 3 x 3 sum may include the centre, whose alpha is 0 wherever the sum matters. In
// mode 2 a rise of 0.2 in all three channels over the diagonal neighbour gives h = 0.2, a grey of
// 0.7.
const char* const kFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec4 v_fragmentColorr;
varying vec4 v_fragmentColorg;
varying vec4 v_fragmentColorb;
varying vec4 v_fragmentColora;
varying vec2 v_texCoord;
varying vec2 v_texSize;
varying float v_falg;
uniform sampler2D CC_Texture0;
void main()
{
    vec4 c = texture2D(CC_Texture0, v_texCoord);
    vec2 step = 1.0 / v_texSize;
    if (v_falg < 0.5) {
        gl_FragColor = v_fragmentColor * vec4(dot(c, v_fragmentColorr), dot(c, v_fragmentColorg),
                                              dot(c, v_fragmentColorb), dot(c, v_fragmentColora));
    } else if (v_falg < 1.5) {
        float around = 0.0;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                around += texture2D(CC_Texture0, v_texCoord + vec2(float(i), float(j)) * step).a;
            }
        }
        gl_FragColor = (c.a == 0.0 && around > 0.0) ? v_fragmentColor : c;
    } else if (c.a == 0.0) {
        gl_FragColor = c;
    } else {
        vec4 d = c - texture2D(CC_Texture0, v_texCoord - step);
        float h = 0.3 * d.r + 0.59 * d.g + 0.11 * d.b;
        gl_FragColor = vec4(h + 0.5, h + 0.5, h + 0.5, c.a);
    }
}
)";

// Consecutive slots, 10 to 15, in the same order as the names in bindExtraAttributes; keep the two
// in step.
enum {
    kRowRed = QVMIXTUREEFFECT_GLSL_POSITION_BEGIN,
    kRowGreen,
    kRowBlue,
    kRowAlpha,
    kTexSize,
    kMode,
};

}  // namespace

QVMixtureEffect* QVMixtureEffect::create(const char* imageFile)
{
    return createWithImageFile<QVMixtureEffect>(imageFile);
}

bool QVMixtureEffect::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    if (texture) {
        texSize[0] = static_cast<float>(texture->getPixelsWide());
        texSize[1] = static_cast<float>(texture->getPixelsHigh());
    }
    return QVFilterSprite::initWithTexture(texture, rect, rotated);
}

QVFilterShaders QVMixtureEffect::shaders() const { return QVFilterShaders::sources(kVertex, kFragment); }

void QVMixtureEffect::bindExtraAttributes(CCGLProgram* program)
{
    static bool reported = false;
    GLint attributes = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &attributes);
    // Slots count from 0, so using slot 15 takes 16 of them: a limit of 16 passes, 8 is reported.
    if (attributes <= kMode && !reported) {
        reported = true;
        CCLog("QVMixtureEffect: this device has %d vertex attributes, the effect needs 16", attributes);
    }
    const char* names[] = {"a_colorr", "a_colorg", "a_colorb", "a_colora", "a_texSize", "a_falg"};
    // GL applies attribute bindings when a program is linked, so this has to run before the link.
    for (int i = 0; i < 6; ++i) program->addAttribute(names[i], static_cast<GLuint>(kRowRed + i));
}

// Constant attributes, not uniforms: set at every draw, they need no location.
void QVMixtureEffect::uploadUniforms(CCGLProgram*)
{
    glVertexAttrib4fv(kRowRed, &redRow.r);
    glVertexAttrib4fv(kRowGreen, &greenRow.r);
    glVertexAttrib4fv(kRowBlue, &blueRow.r);
    glVertexAttrib4fv(kRowAlpha, &alphaRow.r);
    glVertexAttrib2fv(kTexSize, texSize);
    glVertexAttrib1f(kMode, mode);
}

void QVMixtureEffect::setccc4fValue(ccColor4F& colour, float r, float g, float b, float a) { colour = {r, g, b, a}; }

// The alpha row stays the identity, so opacity is not scaled. At rate 1.5 a red of 0.4 becomes
// 0.6. The rows are shared with setBlackWhitePic, so each call replaces the other's result.
void QVMixtureEffect::setLightRate(float rate)
{
    const float s = std::max(0.0f, rate);
    mode = 0;
    redRow = {s, 0, 0, 0};
    greenRow = {0, s, 0, 0};
    blueRow = {0, 0, s, 0};
    alphaRow = {0, 0, 0, 1};
}

void QVMixtureEffect::setBlackWhitePic(bool on)
{
    mode = 0;
    if (on) {
        // The weights add up to 1, so white stays white; pure green becomes a grey of 0.587.
        redRow = greenRow = blueRow = {0.299f, 0.587f, 0.114f, 0};
        alphaRow = {0, 0, 0, 1};
    } else {
        redRow = {1, 0, 0, 0};
        greenRow = {0, 1, 0, 0};
        blueRow = {0, 0, 1, 0};
        alphaRow = {0, 0, 0, 1};
    }
}

void QVMixtureEffect::setOutLine(const ccColor3B& colour, bool on)
{
    // The rows are not touched, so a grey set earlier shows again once the outline is off.
    if (!on) {
        mode = 0;
        return;
    }
    mode = 1;
    setColor(colour);
}
