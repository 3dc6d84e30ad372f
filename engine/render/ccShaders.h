#ifndef QV_CCSHADERS_H
#define QV_CCSHADERS_H

// Sources of the stock programs. Every vertex stage reads "a_position" (vec4, so 2- and 3-float arrays both work) and
// multiplies it by "CC_MVPMatrix". Effect shaders compile their own fragment stages against the two sprite vertex
// stages below, which both write `v_fragmentColor` (vec4, from "a_color") and `v_texCoord` (vec2, from "a_texCoord").
extern const char* ccPositionTextureColor_vert;
extern const char* ccPositionTextureColor_frag;
// The sprite vertex stage used with alpha-only (A8) textures; its outputs are those of ccPositionTextureColor_vert.
extern const char* ccPositionTextureA8Color_vert;
extern const char* ccPositionTextureA8Color_frag;
// Discards fragments whose alpha is not above the uniform "CC_AlphaValue".
extern const char* ccPositionTextureColorAlphaTest_frag;
extern const char* ccPositionColor_vert;
extern const char* ccPositionColor_frag;
extern const char* ccPositionTexture_vert;
extern const char* ccPositionTexture_frag;
// The texture tinted by the vec4 uniform "u_color".
extern const char* ccPositionTexture_uColor_vert;
extern const char* ccPositionTexture_uColor_frag;
// Flat colour from the vec4 uniform "u_color"; points are "u_pointSize" pixels wide.
extern const char* ccPosition_uColor_vert;
extern const char* ccPosition_uColor_frag;
// Antialiased lines of the draw node: "a_texCoord" runs from -1 to 1 across the line, and the colour fades out where
// its length passes 1. The colour is premultiplied by its alpha in the vertex stage.
extern const char* ccPositionColorLengthTexture_vert;
extern const char* ccPositionColorLengthTexture_frag;

#endif
