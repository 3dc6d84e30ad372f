#ifndef QV_CCCONFIGURATION_H
#define QV_CCCONFIGURATION_H

#include <string>

// What the GL implementation offers. Read from GL on the first query made with a current context; the values belong
// to the implementation, so they stay valid when the context is re-created.
class CCConfiguration {
public:
    static CCConfiguration* sharedConfiguration();

    // GL_MAX_TEXTURE_SIZE: the largest texture width or height.
    int getMaxTextureSize();
    int getMaxTextureUnits();
    // Full NPOT support (GL_OES_texture_npot: repeat wrapping and mipmaps). Every GL ES 2.0 implementation draws
    // non-power-of-two textures with clamp-to-edge wrapping and no mipmaps, which is how textures are made here.
    bool supportsNPOT();
    // Exact match of one name in GL_EXTENSIONS.
    bool checkForGLExtension(const std::string& name);

private:
    CCConfiguration() = default;
    void gatherGPUInfo();

    bool m_gathered = false;
    int m_maxTextureSize = 0;
    int m_maxTextureUnits = 0;
    std::string m_extensions;
};

#endif
