#ifndef QV_CCTEXTURE2D_H
#define QV_CCTEXTURE2D_H

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "CCGeometry.h"
#include "CCObject.h"
#include "ccTypes.h"

class CCImage;

enum CCTexture2DPixelFormat {
    kCCTexture2DPixelFormat_RGBA8888,  // GL_RGBA, GL_UNSIGNED_BYTE
    kCCTexture2DPixelFormat_RGB888,    // GL_RGB, GL_UNSIGNED_BYTE
    kCCTexture2DPixelFormat_RGB565,    // GL_RGB, GL_UNSIGNED_SHORT_5_6_5
    kCCTexture2DPixelFormat_A8,        // GL_ALPHA, GL_UNSIGNED_BYTE
    kCCTexture2DPixelFormat_I8,        // GL_LUMINANCE, GL_UNSIGNED_BYTE
    kCCTexture2DPixelFormat_AI88,      // GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE
    kCCTexture2DPixelFormat_RGBA4444,  // GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4
    kCCTexture2DPixelFormat_RGB5A1,    // GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
};

struct ccTexParams {
    GLuint minFilter;
    GLuint magFilter;
    GLuint wrapS;
    GLuint wrapT;
};

// A GL texture with its size and pixel format.
//
// Sizes are exact: a 100x30 picture makes a 100x30 texture (no power-of-two rounding), filtered linearly with
// clamp-to-edge wrapping unless setTexParameters says otherwise. Pixel data rows go from the top of the picture
// down; texture coordinate t = 0 is the top row, so a quad whose upper corners have t = 0 shows it upright in GL's
// y-up space. The content size (the part of the pixels in use) is kept in pixels and reported in points by dividing by
// the content scale factor; maxS and maxT are the content size over the pixel size.
//
// Every texture remembers how it was made: its file (set by CCTextureCache) or a copy of the data it was given
// (nothing for a texture made without data, such as a render target: it comes back cleared to transparent black,
// and so does a file that can no longer be decoded at its old size). After the context is
// re-created, CCTextureCache::reloadAllTextures() rebuilds every live texture, cached or not, under a new GL name with
// its parameters.
class CCTexture2D : public CCObject {
public:
    CCTexture2D();
    ~CCTexture2D() override;

    // data may be null (uninitialised pixels, e.g. for a render target). contentSize is in pixels.
    bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);
    // RGBA8888, the image's size as content, its premultiplied flag. False for an empty image or one larger than the
    // maximum texture size.
    bool initWithImage(CCImage* image);
    // Text rendered with a TTF font (see CCTextLayout): premultiplied white RGBA, to be tinted by the vertex colour.
    // dimensions in points, zero to fit the text. False for empty text that has no dimensions, a font size below one
    // pixel or above 1024, no usable font, or a result larger than the maximum texture size or 4096 x 4096 pixels.
    bool initWithString(const char* text, const char* fontName, float fontSize);
    bool initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    GLuint getName() const { return m_name; }
    CCTexture2DPixelFormat getPixelFormat() const { return m_pixelFormat; }
    unsigned int getPixelsWide() const { return m_pixelsWide; }
    unsigned int getPixelsHigh() const { return m_pixelsHigh; }
    CCSize getContentSize() const;
    const CCSize& getContentSizeInPixels() const { return m_contentSize; }
    GLfloat getMaxS() const { return m_maxS; }
    GLfloat getMaxT() const { return m_maxT; }
    bool hasPremultipliedAlpha() const { return m_hasPremultipliedAlpha; }
    static unsigned int bitsPerPixelForFormat(CCTexture2DPixelFormat format);

    // Binds the texture on unit 0 and sets the four parameters (kept for reloads).
    void setTexParameters(const ccTexParams& params);
    void setTexParameters(GLuint minFilter, GLuint magFilter, GLuint wrapS, GLuint wrapT);
    void setAntiAliasTexParameters();  // GL_LINEAR filters, wrapping unchanged
    void setAliasTexParameters();      // GL_NEAREST filters, wrapping unchanged

    // Draw the whole content with "ShaderPositionTexture" in points of the current matrices, under the current blend
    // function: at a point (bottom-left corner, content size) or stretched over a rectangle.
    void drawAtPoint(const CCPoint& point);
    void drawInRect(const CCRect& rect);

protected:
    void setHasPremultipliedAlpha(bool premultiplied) { m_hasPremultipliedAlpha = premultiplied; }
    // Re-creates the GL texture from what it was made from. Subclasses that keep their own pixels override it to
    // upload those instead.
    virtual bool reloadTexture();

private:
    friend class CCTextureCache;

    bool upload(const void* data);
    bool uploadCleared();
    void releaseName();
    void rememberSourceFile(const std::string& path);
    static void reloadAllLiveTextures();

    GLuint m_name = 0;
    unsigned int m_contextGeneration = 0;
    CCTexture2DPixelFormat m_pixelFormat = kCCTexture2DPixelFormat_Default;
    unsigned int m_pixelsWide = 0;
    unsigned int m_pixelsHigh = 0;
    CCSize m_contentSize;
    GLfloat m_maxS = 0;
    GLfloat m_maxT = 0;
    bool m_hasPremultipliedAlpha = false;
    ccTexParams m_texParams;
    std::string m_sourceFile;
    std::vector<unsigned char> m_sourceData;
};

#endif
