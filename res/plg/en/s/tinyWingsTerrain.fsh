// Hill strip: three colour ribbons running across the strip at the angle (u_cosA, u_sinA), u_ribbonRepeat of them
// per strip width; the ribbons grow darker towards the bottom, the faster the larger u_texNonlinearFactor.
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float u_texNonlinearFactor;
uniform vec4 u_colors[3];
uniform float u_cosA;
uniform float u_sinA;
uniform float u_ribbonRepeat;

void main()
{
    float along = (v_texCoord.x * u_cosA + v_texCoord.y * u_sinA) * u_ribbonRepeat;
    float band = mod(floor(along * 3.0), 3.0);
    vec4 colour = band < 0.5 ? u_colors[0] : (band < 1.5 ? u_colors[1] : u_colors[2]);
    float shade = 1.0 - pow(v_texCoord.y, 1.0 / max(1.0 - u_texNonlinearFactor, 0.05)) * 0.6;
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    gl_FragColor = v_fragmentColor * vec4(colour.rgb * shade, 1.0) * texel;
}
