#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float radius;
uniform float scale;
uniform vec2 center;

// Within radius of the centre a point shows the texel at the factor 1 - scale * (1 - d / radius) of its distance: a
// negative scale pulls the picture in towards the centre, a positive one pushes it out.
void main()
{
    vec2 offset = v_texCoord - center;
    float d = length(offset);
    vec2 coord = v_texCoord;
    if (d < radius) {
        coord = center + offset * (1.0 - scale * (1.0 - d / radius));
    }
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, coord);
}
