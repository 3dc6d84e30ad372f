#ifndef QV_CCSPRITEFRAME_H
#define QV_CCSPRITEFRAME_H

#include <string>

#include "CCGeometry.h"
#include "CCObject.h"
#include "CCStrongRef.h"

class CCTexture2D;

// A piece of a texture that a sprite can show: the rectangle in the texture (points, y growing down from the top of
// the texture), whether the piece is stored turned 90 degrees clockwise in the sheet (the rectangle's size is then the
// upright size), and, for trimmed pieces, the original (untrimmed) size and the offset of the trimmed centre from the
// original centre (points, y up).
//
// The texture is retained. A frame made from a file name loads its texture through the texture cache on first use.
class CCSpriteFrame : public CCObject {
public:
    static CCSpriteFrame* create(const char* filename, const CCRect& rect);
    static CCSpriteFrame* create(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                 const CCSize& originalSize);
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize);
    ~CCSpriteFrame() override;

    // False for a null texture or an empty file name.
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated, const CCPoint& offset,
                         const CCSize& originalSize);
    bool initWithTextureFilename(const char* filename, const CCRect& rect);
    bool initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                 const CCSize& originalSize);

    const CCRect& getRect() const { return m_obRect; }
    CCRect getRectInPixels() const;
    void setRect(const CCRect& rect) { m_obRect = rect; }
    bool isRotated() const { return m_bRotated; }
    void setRotated(bool rotated) { m_bRotated = rotated; }
    const CCPoint& getOffset() const { return m_obOffset; }
    CCPoint getOffsetInPixels() const;
    void setOffset(const CCPoint& offset) { m_obOffset = offset; }
    const CCSize& getOriginalSize() const { return m_obOriginalSize; }
    CCSize getOriginalSizeInPixels() const;
    void setOriginalSize(const CCSize& size) { m_obOriginalSize = size; }

    // Null when the frame's file cannot be loaded.
    CCTexture2D* getTexture();
    void setTexture(CCTexture2D* texture);

private:
    void setGeometry(const CCRect& rect, bool rotated, const CCPoint& offset, const CCSize& originalSize);

    CCStrongRef<CCTexture2D> m_pobTexture;
    std::string m_strTextureFilename;
    CCRect m_obRect;
    bool m_bRotated = false;
    CCPoint m_obOffset;
    CCSize m_obOriginalSize;
};

#endif
