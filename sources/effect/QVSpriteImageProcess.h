#ifndef QV_QVSPRITEIMAGEPROCESS_H
#define QV_QVSPRITEIMAGEPROCESS_H

#include "sources/effect/QVSpriteColor.h"

// A caller-shaded filter (see QVSpriteColor) that also gets a grid of texel offsets for neighbourhood operations:
// the vec2 array uniform "u_TextureCoordOffset" of offsetColumns x offsetRows entries, entry i * offsetRows + j being
// (i - 2, j - 2) texels of the sprite's rectangle, uploaded once when the program is built.
class QVSpriteImageProcess : public QVSpriteColor {
public:
    static QVSpriteImageProcess* create(const char* imageFile, const char* vertexShaderSource,
                                        const char* fragmentShaderSource);

    // The grid the next initWithTexture uploads; counts below 1 are ignored.
    void setOffsetColumns(int count);
    void setOffsetRows(int count);
    int getOffsetColumns() const { return offsetColumns; }
    int getOffsetRows() const { return offsetRows; }

protected:
    void lookUpUniforms(CCGLProgram* program) override;

private:
    int offsetColumns = 5;
    int offsetRows = 5;
};

#endif
