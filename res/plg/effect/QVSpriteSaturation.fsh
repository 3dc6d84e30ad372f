#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float saturation;

// Mixed with its luminance: 0 gives grey, 1 the picture, more saturates.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    float luminance = dot(texel.rgb, vec3(0.2125, 0.7154, 0.0721));
    vec3 rgb = clamp(mix(vec3(luminance), texel.rgb, saturation), 0.0, texel.a);
    gl_FragColor = v_fragmentColor * vec4(rgb, texel.a);
}
