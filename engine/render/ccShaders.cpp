/*
 * Holds the GLSL text of the stock programs as global string pointers; nothing is compiled here.
 * Two vertex stages are each published under two names, so an edit to one reaches both programs. A
 * fragment stage links only when its vertex stage declares the varyings it reads with the same
 * name and type, so change the two sides together.
 */
#include "ccShaders.h"

namespace {

const char* const kSpriteVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kPositionTextureVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying vec2 v_texCoord;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

}  // namespace

const char* ccPositionTextureColor_vert = kSpriteVertex;

const char* ccPositionTextureColor_frag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

const char* ccPositionTextureA8Color_vert = kSpriteVertex;

// An alpha-only texture samples its rgb as 0, so the colour comes from the vertex alone. Only
// alpha is scaled, which leaves the output non-premultiplied: vertex alpha 0.5 with texel alpha
// 0.5 gives 0.25, with rgb unchanged.
const char* ccPositionTextureA8Color_frag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(CC_Texture0, v_texCoord).a);
}
)";

// The test reads the texel before the tint, so vertex alpha does not affect it. A texel equal to
// the threshold is dropped too: at 0.5, alpha 0.5 goes and 0.6 stays.
const char* ccPositionTextureColorAlphaTest_frag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float CC_AlphaValue;
void main()
{
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a <= CC_AlphaValue) discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

const char* ccPositionColor_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 CC_MVPMatrix;
varying vec4 v_fragmentColor;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* ccPositionColor_frag = R"(
varying vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

const char* ccPositionTexture_vert = kPositionTextureVertex;

const char* ccPositionTexture_frag = R"(
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

const char* ccPositionTexture_uColor_vert = kPositionTextureVertex;

const char* ccPositionTexture_uColor_frag = R"(
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec4 u_color;
void main()
{
    gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color;
}
)";

const char* ccPosition_uColor_vert = R"(
attribute vec4 a_position;
uniform mat4 CC_MVPMatrix;
uniform float u_pointSize;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
}
)";

const char* ccPosition_uColor_frag = R"(
uniform vec4 u_color;
void main()
{
    gl_FragColor = u_color;
}
)";

const char* ccPositionColorLengthTexture_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 CC_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texCoord = a_texCoord;
}
)";

// The fade scales all four components, which keeps the colour premultiplied. Up to length 0.9 the
// factor is 1, at 0.95 it is 0.5, and from 1.0 on it is 0.
const char* ccPositionColorLengthTexture_frag = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_FragColor = v_color * (1.0 - smoothstep(0.9, 1.0, length(v_texCoord)));
}
)";
