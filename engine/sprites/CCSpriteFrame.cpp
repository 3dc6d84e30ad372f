/*
 * Describes a piece of a texture by rectangle, rotation, trim offset and original size, and
 * supplies its texture either at once or on demand. The short factories and initialisers fill in
 * an upright, untrimmed piece (zero offset, original size equal to the rectangle's) and forward to
 * the full versions, which store it through setGeometry. A frame made from a file name keeps just
 * the name until getTexture() is called. Values are held in points, and the pixel getters scale
 * them on each call.
 */
#include "CCSpriteFrame.h"

#include "CCEGLView.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccMacros.h"

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect)
{
    return create(filename, rect, false, CCPointZero, rect.size);
}

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                     const CCSize& originalSize)
{
    return ccCreate<CCSpriteFrame>([&](CCSpriteFrame* f) { return f->initWithTextureFilename(filename, rect, rotated, offset,
                                                                               originalSize); });
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return createWithTexture(texture, rect, false, CCPointZero, rect.size);
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated,
                                                const CCPoint& offset, const CCSize& originalSize)
{
    return ccCreate<CCSpriteFrame>([&](CCSpriteFrame* f) { return f->initWithTexture(texture, rect, rotated, offset,
                                                                       originalSize); });
}

CCSpriteFrame::~CCSpriteFrame() = default;

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return initWithTexture(texture, rect, false, CCPointZero, rect.size);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated, const CCPoint& offset,
                                    const CCSize& originalSize)
{
    // Refused before any member is touched, so a failed call leaves the frame as it was.
    if (!texture) return false;
    setTexture(texture);
    setGeometry(rect, rotated, offset, originalSize);
    return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect)
{
    return initWithTextureFilename(filename, rect, false, CCPointZero, rect.size);
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize)
{
    // An empty name is refused because getTexture() takes an empty string to mean there is no file
    // to load. Success here says nothing about the file itself; a failed load shows up later, as a
    // null texture.
    if (!filename || !*filename) return false;
    m_strTextureFilename = filename;
    setGeometry(rect, rotated, offset, originalSize);
    return true;
}

void CCSpriteFrame::setGeometry(const CCRect& rect, bool rotated, const CCPoint& offset, const CCSize& originalSize)
{
    m_obRect = rect;
    m_bRotated = rotated;
    m_obOffset = offset;
    m_obOriginalSize = originalSize;
}

CCRect CCSpriteFrame::getRectInPixels() const
{
    // With a scale factor of 2, a rectangle at (10, 20) sized 30 x 40 points becomes (20, 40)
    // sized 60 x 80 pixels.
    float s = CC_CONTENT_SCALE_FACTOR();
    return CCRect(m_obRect.origin.x * s, m_obRect.origin.y * s, m_obRect.size.width * s, m_obRect.size.height * s);
}

CCPoint CCSpriteFrame::getOffsetInPixels() const { return m_obOffset * CC_CONTENT_SCALE_FACTOR(); }

CCSize CCSpriteFrame::getOriginalSizeInPixels() const { return m_obOriginalSize * CC_CONTENT_SCALE_FACTOR(); }

CCTexture2D* CCSpriteFrame::getTexture()
{
    // A texture already held wins over the file name. After a failed load the member is still
    // null, so the next call tries again.
    if (!m_pobTexture && !m_strTextureFilename.empty()) {
        setTexture(CCTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str()));
    }
    return m_pobTexture;
}

// Passing null drops the held texture; a frame with a file name then loads it anew on the next
// getTexture().
void CCSpriteFrame::setTexture(CCTexture2D* texture) { m_pobTexture.reset(texture); }
