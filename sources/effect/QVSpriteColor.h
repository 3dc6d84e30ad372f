#ifndef QV_QVSPRITECOLOR_H
#define QV_QVSPRITECOLOR_H

#include <string>

#include "sources/effect/QVFilterSprite.h"

// A filter whose two shader stages are source texts given by the caller (not file names). The stages read
// "a_position", "a_color" and "a_texCoord" and may use the engine's built-in uniforms; the sprite's texture is on unit
// 0. Native code only.
class QVSpriteColor : public QVFilterSprite {
public:
    // Null when the picture cannot be loaded.
    static QVSpriteColor* create(const char* imageFile, const char* vertexShaderSource,
                                 const char* fragmentShaderSource);

    // The picture through the texture cache, its whole content as the rectangle.
    bool initWithFile(const char* imageFile, const char* vertexShaderSource, const char* fragmentShaderSource);
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect, const char* vertexShaderSource,
                         const char* fragmentShaderSource);
    using QVFilterSprite::initWithFile;
    using QVFilterSprite::initWithTexture;

protected:
    QVFilterShaders shaders() const override;

private:
    std::string m_vertexSource;
    std::string m_fragmentSource;
};

#endif
