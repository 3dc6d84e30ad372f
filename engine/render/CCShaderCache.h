#ifndef QV_CCSHADERCACHE_H
#define QV_CCSHADERCACHE_H

#include <map>
#include <string>

class CCGLProgram;

// Keys of the stock programs.
#define kCCShader_PositionTextureColor "ShaderPositionTextureColor"                  // the sprite program
#define kCCShader_PositionTextureColorAlphaTest "ShaderPositionTextureColorAlphaTest"  // uniform "CC_AlphaValue"
#define kCCShader_PositionColor "ShaderPositionColor"
#define kCCShader_PositionTexture "ShaderPositionTexture"
#define kCCShader_PositionTexture_uColor "ShaderPositionTexture_uColor"  // uniform "u_color"
#define kCCShader_PositionTextureA8Color "ShaderPositionTextureA8Color"  // alpha-only textures
#define kCCShader_Position_uColor "ShaderPosition_uColor"                // uniforms "u_color", "u_pointSize"
#define kCCShader_PositionLengthTexureColor "ShaderPositionLengthTexureColor"  // the draw node's lines

// Programs by key. The cache holds one reference to each program it stores.
//
// The first sharedShaderCache() call (with a current GL context) builds the stock programs. After the context is
// re-created, reloadDefaultShaders() rebuilds them in place: the program objects stay the same, so nodes that hold them
// keep working. Programs added under other keys are the adder's to rebuild.
class CCShaderCache {
public:
    static CCShaderCache* sharedShaderCache();
    // Releases every program and drops the shared cache (the next sharedShaderCache() builds a new one).
    static void purgeSharedShaderCache();
    ~CCShaderCache();

    // Null when no program is stored under the key.
    CCGLProgram* programForKey(const char* key) const;
    // Retains the program; a program already under the key is released.
    void addProgram(CCGLProgram* program, const char* key);

    void loadDefaultShaders();
    void reloadDefaultShaders();

private:
    CCShaderCache() = default;
    void loadDefaultShaders(bool reload);

    std::map<std::string, CCGLProgram*> m_programs;
};

#endif
