#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec2 center;

// Each axis apart: a point at offset u from the centre shows the texel at u * (0.5 + 0.5 * smoothstep(0, 0.5, |u|)),
// so the middle is magnified twice and the picture is unchanged half a picture away.
void main()
{
    vec2 offset = v_texCoord - center;
    vec2 coord = center + offset * (0.5 + 0.5 * smoothstep(0.0, 0.5, abs(offset)));
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, coord);
}
