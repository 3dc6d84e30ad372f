#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform sampler2D CC_Texture1;

// The luminance looked up in the tone curve (a row of 256 greys).
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float luminance = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    float grey = texture2D(CC_Texture1, vec2(luminance * (255.0 / 256.0) + 0.5 / 256.0, 0.5)).r;
    gl_FragColor = v_fragmentColor * vec4(vec3(grey * texel.a), texel.a);
}
