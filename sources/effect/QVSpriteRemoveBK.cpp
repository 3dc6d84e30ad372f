/*
 * Holds the built-in fragment text that turns brightness into opacity.
 */
#include "sources/effect/QVSpriteRemoveBK.h"

#include "ccShaders.h"

// A texel (0.5, 0.25, 0) becomes (1, 0.5, 0) with alpha 0.5; pure black skips the division, which
// would be by zero.
const char* const QVSpriteRemoveBK::kFragmentSource = R"(
precision lowp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    float ratio = max(texel.r, max(texel.g, texel.b));
    if (ratio != 0.0) {
        texel.rgb /= ratio;
        texel.a = ratio;
    } else {
        texel.a = 0.0;
    }
    gl_FragColor = v_fragmentColor * texel;
}
)";

QVFilterShaders QVSpriteRemoveBK::shaders() const
{
    return QVFilterShaders::sources(ccPositionTextureA8Color_vert, kFragmentSource);
}
