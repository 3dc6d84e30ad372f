#ifndef QV_QVFILTERSPRITE_H
#define QV_QVFILTERSPRITE_H

#include "CCSprite.h"
#include "ccMacros.h"

class CCGLProgram;

// Where a filter's two shader stages come from: a file name (resolved through CCFileUtils) or a source text.
struct QVFilterShaders {
    const char* vertexFile = nullptr;  // null: vertexSource
    const char* vertexSource = nullptr;
    const char* fragmentFile = nullptr;  // null: fragmentSource
    const char* fragmentSource = nullptr;

    static QVFilterShaders files(const char* vertexFile, const char* fragmentFile);
    // The fragment stage from a file, against a vertex stage given as source (one of the engine's sprite stages).
    static QVFilterShaders fragmentFileOnly(const char* vertexSource, const char* fragmentFile);
    static QVFilterShaders sources(const char* vertexSource, const char* fragmentSource);
};

// A sprite that shades its quad through a program of its own; everything else is the sprite's.
//
// A filter is one small subclass: the stages it is built from (shaders()), the uniforms it looks up once after linking
// (lookUpUniforms) and uploads at every draw from plain members (uploadUniforms), so that a value a setter or a script
// assignment stored shows at the next frame.
//
// Ownership: the sprite holds the program as its shader program and is its only owner; m_pShaderProgram is a
// non-owning view of it that scripts can read. A program that cannot be built (a missing or faulty shader file) is
// reported with one log line; the sprite still initialises, holds no program and draws nothing until a rebuild
// succeeds.
//
// The rendering context: every filter registers for "event_come_to_foreground", posted after the context was
// re-created and the engine reloaded its textures, and builds its program again (programs outside the shader cache die
// with the old context). Render thread only.
class QVFilterSprite : public CCSprite {
public:
    ~QVFilterSprite() override;

    // Sprite initialisation, then the program build; false only when the sprite initialisation fails. Every other
    // sprite initialiser ends here.
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) override;
    using CCSprite::initWithTexture;
    void draw() override;

    CCGLProgram* m_pShaderProgram = nullptr;

protected:
    template <class T>
    static T* createWithImageFile(const char* imageFile)
    {
        return ccCreate<T>([imageFile](T* sprite) { return sprite->initWithFile(imageFile); });
    }

    virtual QVFilterShaders shaders() const = 0;
    // Attribute names bound beside a_position (0), a_color (1) and a_texCoord (2), before linking.
    virtual void bindExtraAttributes(CCGLProgram*) {}
    // The program is linked and in use.
    virtual void lookUpUniforms(CCGLProgram*) {}
    // The program is in use and the sprite's texture bound on unit 0.
    virtual void uploadUniforms(CCGLProgram*) {}
    // Binds the lookup pictures on units 1 and up; false when one is missing, and the draw is skipped.
    virtual bool bindLookupTextures(CCGLProgram*) { return true; }
    virtual bool appliesBlendFunc() const { return true; }
    // Called for "event_come_to_foreground"; rebuilds the program.
    virtual void contextRecreated(CCObject* sender);

    // Builds the program from shaders() and makes it the sprite's; false (with a log line) when it fails, and the
    // sprite then holds no program.
    bool buildProgram();

private:
    void observeForeground();
};

#endif
