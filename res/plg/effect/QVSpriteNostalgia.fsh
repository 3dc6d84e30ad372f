#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float intensity;

// Sepia toning mixed in by intensity.
void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    vec3 sepia = vec3(dot(texel.rgb, vec3(0.393, 0.769, 0.189)),
                      dot(texel.rgb, vec3(0.349, 0.686, 0.168)),
                      dot(texel.rgb, vec3(0.272, 0.534, 0.131)));
    vec3 rgb = mix(texel.rgb, min(sepia, vec3(texel.a)), intensity);
    gl_FragColor = v_fragmentColor * vec4(rgb, texel.a);
}
