#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float contrast;

// Distances from mid-grey scaled by contrast, in straight colour; alpha is kept.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    vec3 straight = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    vec3 adjusted = clamp((straight - 0.5) * contrast + 0.5, 0.0, 1.0);
    gl_FragColor = v_fragmentColor * vec4(adjusted * texel.a, texel.a);
}
