#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float radius;
uniform float angle;
uniform vec2 center;

// Within radius a point shows the texel turned about the centre by angle * (1 - d / radius)^2 radians.
void main()
{
    vec2 offset = v_texCoord - center;
    float d = length(offset);
    vec2 coord = v_texCoord;
    if (d < radius) {
        float fall = 1.0 - d / radius;
        float turn = angle * fall * fall;
        float c = cos(turn);
        float s = sin(turn);
        coord = center + vec2(offset.x * c - offset.y * s, offset.x * s + offset.y * c);
    }
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, coord);
}
