/*
 * Creates GL textures from pixels, images or text, draws them as quads and rebuilds them after a
 * context loss. The image and text initialisers funnel into initWithData, which records size,
 * format and a copy of the pixels before upload sends them to GL; the premultiplied flag is set
 * afterwards because initWithData resets it. Each object registers itself in a process-wide set
 * from constructor to destructor, and the reload pass walks that set. A texture name is stored
 * with the context generation it was created in, which decides whether it may still be deleted.
 */
#include "CCTexture2D.h"

#include <algorithm>
#include <unordered_set>

#include "CCConfiguration.h"
#include "CCEGLView.h"
#include "CCFontFace.h"
#include "CCGLProgram.h"
#include "CCImage.h"
#include "CCShaderCache.h"
#include "CCTextLayout.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"
#include "ccTypes.h"

namespace {

// A text box side in whole pixels; 0 (fit the text) for none or NaN, and capped far past any texture size.
int boxPixels(float points, float scale)
{
    // The negated comparison also catches NaN, which would fail a plain "less than 1" test. A side
    // of 0.4 points at scale 2 is 0.8 pixels and yields 0.
    const float pixels = points * scale;
    if (!(pixels >= 1)) return 0;
    return pixels > 65536 ? 65536 : static_cast<int>(pixels);
}

struct GLPixelType {
    GLenum format;
    GLenum type;
};

// The pair must describe the same number of bits as bitsPerPixelForFormat reports, since that
// figure sizes the buffers GL reads with this pair.
GLPixelType glPixelType(CCTexture2DPixelFormat format)
{
    switch (format) {
    case kCCTexture2DPixelFormat_RGB888: return {GL_RGB, GL_UNSIGNED_BYTE};
    case kCCTexture2DPixelFormat_RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case kCCTexture2DPixelFormat_A8: return {GL_ALPHA, GL_UNSIGNED_BYTE};
    case kCCTexture2DPixelFormat_I8: return {GL_LUMINANCE, GL_UNSIGNED_BYTE};
    case kCCTexture2DPixelFormat_AI88: return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    case kCCTexture2DPixelFormat_RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case kCCTexture2DPixelFormat_RGB5A1: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    case kCCTexture2DPixelFormat_RGBA8888: break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE};
}

// Rows are tightly packed; the largest alignment that divides the row length keeps GL from skipping bytes at the
// end of odd-width rows (a 5-pixel A8 row is 5 bytes, not 8).
GLint unpackAlignmentForRow(size_t rowBytes)
{
    // Three RGB888 pixels make 9 bytes and need alignment 1; four make 12 bytes and can use 4.
    if (rowBytes % 8 == 0) return 8;
    if (rowBytes % 4 == 0) return 4;
    if (rowBytes % 2 == 0) return 2;
    return 1;
}

// Holds plain pointers without owning them. The set is built on first use, so a texture
// constructed during static initialisation can already register.
std::unordered_set<CCTexture2D*>& liveTextures()
{
    static std::unordered_set<CCTexture2D*> textures;
    return textures;
}

unsigned int currentContextGeneration() { return CCEGLView::sharedOpenGLView()->getContextGeneration(); }

const ccTexParams kDefaultTexParams = {GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};

}  // namespace

CCTexture2D::CCTexture2D() : m_texParams(kDefaultTexParams) { liveTextures().insert(this); }

CCTexture2D::~CCTexture2D()
{
    liveTextures().erase(this);
    releaseName();
}

unsigned int CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format)
{
    switch (format) {
    case kCCTexture2DPixelFormat_RGB888: return 24;
    case kCCTexture2DPixelFormat_A8:
    case kCCTexture2DPixelFormat_I8: return 8;
    case kCCTexture2DPixelFormat_RGB565:
    case kCCTexture2DPixelFormat_AI88:
    case kCCTexture2DPixelFormat_RGBA4444:
    case kCCTexture2DPixelFormat_RGB5A1: return 16;
    case kCCTexture2DPixelFormat_RGBA8888: break;
    }
    return 32;
}

bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                               unsigned int pixelsHigh, const CCSize& contentSize)
{
    unsigned int maxSize = static_cast<unsigned int>(CCConfiguration::sharedConfiguration()->getMaxTextureSize());
    // Checked before anything is released, so a refused size leaves the current texture usable.
    if (pixelsWide == 0 || pixelsHigh == 0 || pixelsWide > maxSize || pixelsHigh > maxSize) {
        CCLog("CCTexture2D: cannot make a %ux%u texture (the limit is %u)", pixelsWide, pixelsHigh, maxSize);
        return false;
    }
    releaseName();
    m_pixelFormat = pixelFormat;
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    // With 100 content pixels in a 128-pixel-wide texture this is 0.78125, the s coordinate where
    // the used part ends.
    m_maxS = contentSize.width / pixelsWide;
    m_maxT = contentSize.height / pixelsHigh;
    m_hasPremultipliedAlpha = false;
    m_sourceFile.clear();
    m_sourceData.clear();
    // GL cannot give the pixels back once the context is gone, so a copy is kept: a 100x30 RGB565
    // texture keeps 100 * 30 * 16 / 8 = 6000 bytes. Null data leaves the copy empty, which
    // reloadTexture takes as "clear it".
    if (data) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        m_sourceData.assign(bytes, bytes + static_cast<size_t>(pixelsWide) * pixelsHigh *
                                               bitsPerPixelForFormat(pixelFormat) / 8);
    }
    return upload(data);
}

bool CCTexture2D::initWithImage(CCImage* image)
{
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
        CCLog("CCTexture2D: cannot make a texture from an empty image");
        return false;
    }
    unsigned int w = static_cast<unsigned int>(image->getWidth()), h = static_cast<unsigned int>(image->getHeight());
    if (!initWithData(image->getData(), kCCTexture2DPixelFormat_RGBA8888, w, h,
                      CCSize(static_cast<float>(w), static_cast<float>(h)))) {
        return false;
    }
    // Must follow initWithData, which sets the flag to false.
    setHasPremultipliedAlpha(image->isPremultipliedAlpha());
    return true;
}

bool CCTexture2D::initWithString(const char* text, const char* fontName, float fontSize)
{
    return initWithString(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

bool CCTexture2D::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                 CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    const float scale = CC_CONTENT_SCALE_FACTOR();
    // The half rounds to the nearest pixel: 12.3 points at scale 2 become 25.1 and then 25. NaN
    // fails both comparisons below and ends as 0.
    const float scaled = fontSize * scale + 0.5f;
    // Checked as a float first: a huge or NaN size has no int value.
    const int pixelSize = scaled >= 1 && scaled < CCFontFace::kMaxPixelSize + 1 ? static_cast<int>(scaled) : 0;
    CCTextLayout layout;
    if (!layout.layout(CCFontFace::faceForName(fontName ? fontName : ""), text ? text : "", pixelSize,
                       boxPixels(dimensions.width, scale), boxPixels(dimensions.height, scale),
                       hAlignment, vAlignment)) {
        CCLog("CCTexture2D: cannot render text at font size %g", fontSize);
        return false;
    }
    const int w = layout.getWidth(), h = layout.getHeight();
    const int limit = std::min(4096, CCConfiguration::sharedConfiguration()->getMaxTextureSize());
    // The size is tested between layout and rendering, so no pixel buffer is made for a text that
    // cannot be uploaded. An empty result returns false without a log line.
    if (w <= 0 || h <= 0 || w > limit || h > limit) {
        if (w > 0 && h > 0) CCLog("CCTexture2D: text of %d x %d pixels is larger than a texture can be", w, h);
        return false;
    }
    const std::vector<unsigned char> pixels = layout.render();
    if (!initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, static_cast<unsigned int>(w),
                      static_cast<unsigned int>(h), CCSize(static_cast<float>(w), static_cast<float>(h)))) {
        return false;
    }
    setHasPremultipliedAlpha(true);
    return true;
}

// Sends the pixels under m_name, creating a name first if there is none. The byte layout is taken
// from m_pixelFormat, m_pixelsWide and m_pixelsHigh, so these must be set beforehand and data must
// cover them; null allocates storage with undefined contents.
bool CCTexture2D::upload(const void* data)
{
    if (!m_name) {
        glGenTextures(1, &m_name);
        // Remembered with the name so that releaseName can tell a live name from one that died
        // with its context.
        m_contextGeneration = currentContextGeneration();
    }
    ccGLBindTexture2D(m_name);
    GLint previousAlignment = 4;
    // Unpack alignment is global GL state; it is saved here and put back after the upload so other
    // uploads are not affected.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT,
                  unpackAlignmentForRow(static_cast<size_t>(m_pixelsWide) * bitsPerPixelForFormat(m_pixelFormat) / 8));
    GLPixelType pixelType = glPixelType(m_pixelFormat);
    // Discards errors left by earlier GL calls, so the check after glTexImage2D reports this
    // upload alone. The bound of 8 keeps the loop finite if GL goes on reporting errors.
    for (int stale = 0; stale < 8 && glGetError() != GL_NO_ERROR; ++stale) {
    }
    // OpenGL ES 2 requires the internal format to equal the pixel format, so the same value is
    // passed twice.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(pixelType.format), static_cast<GLsizei>(m_pixelsWide),
                 static_cast<GLsizei>(m_pixelsHigh), 0, pixelType.format, pixelType.type, data);
    GLenum error = glGetError();
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    // A new GL name starts with a minification filter that expects mipmaps, and without them it
    // would not sample correctly; applying the stored parameters also restores them after a
    // reload.
    setTexParameters(m_texParams);
    if (error != GL_NO_ERROR) {
        CCLog("CCTexture2D: glTexImage2D failed for %ux%u (error 0x%x)", m_pixelsWide, m_pixelsHigh, error);
        return false;
    }
    return true;
}

CCSize CCTexture2D::getContentSize() const { return m_contentSize / CC_CONTENT_SCALE_FACTOR(); }

void CCTexture2D::setTexParameters(const ccTexParams& params)
{
    // Stored even when there is no GL name yet; the next upload applies them.
    m_texParams = params;
    if (!m_name) return;
    ccGLBindTexture2D(m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params.wrapT));
}

void CCTexture2D::setTexParameters(GLuint minFilter, GLuint magFilter, GLuint wrapS, GLuint wrapT)
{
    setTexParameters(ccTexParams{minFilter, magFilter, wrapS, wrapT});
}

void CCTexture2D::setAntiAliasTexParameters()
{
    setTexParameters(GL_LINEAR, GL_LINEAR, m_texParams.wrapS, m_texParams.wrapT);
}

void CCTexture2D::setAliasTexParameters()
{
    setTexParameters(GL_NEAREST, GL_NEAREST, m_texParams.wrapS, m_texParams.wrapT);
}

void CCTexture2D::drawAtPoint(const CCPoint& point)
{
    CCSize size = getContentSize();
    drawInRect(CCRect(point.x, point.y, size.width, size.height));
}

void CCTexture2D::drawInRect(const CCRect& rect)
{
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
    if (!program || !m_name) return;
    // Corners in strip order: bottom left, bottom right, top left, top right. The coordinates
    // below follow the same order, with t = m_maxT at the bottom because row 0 is the top of the
    // picture.
    const GLfloat vertices[] = {rect.getMinX(), rect.getMinY(), rect.getMaxX(), rect.getMinY(),
                                rect.getMinX(), rect.getMaxY(), rect.getMaxX(), rect.getMaxY()};
    const GLfloat coordinates[] = {0, m_maxT, m_maxS, m_maxT, 0, 0, m_maxS, 0};
    // The program has to be current before its uniforms are set, since GL writes uniforms to the
    // program in use.
    program->use();
    program->setUniformsForBuiltins();
    ccGLBindTexture2D(m_name);
    ccGLPointVertices(ccVertexArrays().positions(vertices, 2).texCoords(coordinates));
    ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Uploads explicit zeros, because passing null would leave the pixels undefined. The stored size
// and format are reused.
bool CCTexture2D::uploadCleared()
{
    std::vector<unsigned char> zeros(static_cast<size_t>(m_pixelsWide) * m_pixelsHigh *
                                     bitsPerPixelForFormat(m_pixelFormat) / 8);
    return upload(zeros.data());
}

void CCTexture2D::releaseName()
{
    // A name from an older context is dead; deleting it now could hit a texture of the new context.
    if (m_name && m_contextGeneration == currentContextGeneration()) ccGLDeleteTexture(m_name);
    // Cleared in both cases, so the next upload generates a fresh name.
    m_name = 0;
}

// Call it after initialising, as initWithData clears the path. From then on the file is the source
// for reloads, and swapping with an empty vector frees the copy's memory, which clear() would
// keep.
void CCTexture2D::rememberSourceFile(const std::string& path)
{
    m_sourceFile = path;
    std::vector<unsigned char>().swap(m_sourceData);
}

// Chooses the source in order: the data copy if there is no file, zeros if there is neither,
// otherwise the file. Size, content size, premultiplied flag and parameters stay as they were.
bool CCTexture2D::reloadTexture()
{
    releaseName();
    if (m_sourceFile.empty() && !m_sourceData.empty()) return upload(m_sourceData.data());
    CCImage image;
    if (m_sourceFile.empty()) return uploadCleared();
    // The picture must have its old size, because the stored pixel size, m_maxS and m_maxT are not
    // recalculated and sprites may already depend on them.
    if (!image.initWithImageFile(m_sourceFile.c_str()) || image.getWidth() != static_cast<int>(m_pixelsWide) ||
        image.getHeight() != static_cast<int>(m_pixelsHigh)) {
        CCLog("CCTexture2D: cannot reload %s as a %ux%u picture; it comes back empty", m_sourceFile.c_str(),
              m_pixelsWide, m_pixelsHigh);
        // The texture still gets a name with defined pixels to draw, but the result is false
        // because the picture was not restored.
        uploadCleared();
        return false;
    }
    return upload(image.getData());
}

void CCTexture2D::reloadAllLiveTextures()
{
    // No texture may be created or destroyed during this loop, as that would change the set being
    // iterated; an overriding reloadTexture has to respect this too.
    for (CCTexture2D* texture : liveTextures()) {
        // A width of 0 means the object was never successfully initialised, so there is nothing to
        // rebuild. The call is virtual and reaches subclass overrides.
        if (texture->m_pixelsWide > 0) texture->reloadTexture();
    }
}
