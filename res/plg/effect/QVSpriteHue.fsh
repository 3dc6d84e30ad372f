#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float hueAdjust;

// The chroma turned around the grey axis by hueAdjust full turns, in YIQ space.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float y = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    float i = dot(texel.rgb, vec3(0.595716, -0.274453, -0.321263));
    float q = dot(texel.rgb, vec3(0.211456, -0.522591, 0.311135));
    float turn = hueAdjust * 6.2831853;
    float c = cos(turn);
    float s = sin(turn);
    float i2 = i * c - q * s;
    float q2 = i * s + q * c;
    vec3 rgb = vec3(y + 0.9563 * i2 + 0.6210 * q2,
                    y - 0.2721 * i2 - 0.6474 * q2,
                    y - 1.1070 * i2 + 1.7046 * q2);
    gl_FragColor = v_fragmentColor * vec4(clamp(rgb, 0.0, texel.a), texel.a);
}
