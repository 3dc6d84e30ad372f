#ifndef QV_QVFILTERLOOKUP_H
#define QV_QVFILTERLOOKUP_H

#include <GLES2/gl2.h>

#include <cstddef>

class CCGLProgram;
class CCTexture2D;

// A lookup picture shared by every sprite of one filter class. The texture cache owns the texture; the pointer kept
// here is only compared with what the cache holds for the file, so a picture the cache dropped is loaded again instead
// of being used. Render thread only.
class QVFilterLookup {
public:
    // file: a resource name; unit: the texture unit (1 and up); sampler: the uniform that reads it.
    QVFilterLookup(const char* file, GLuint unit, const char* sampler);

    // Binds the picture on its unit and sets the sampler of the program in use; false when the picture cannot be
    // loaded, reported with one log line until it loads again.
    bool bind(CCGLProgram* program);

    // Binds every lookup of the list; false as soon as one is missing.
    template <size_t N>
    static bool bindAll(QVFilterLookup (&lookups)[N], CCGLProgram* program)
    {
        for (QVFilterLookup& lookup : lookups) {
            if (!lookup.bind(program)) return false;
        }
        return true;
    }

private:
    CCTexture2D* texture();

    const char* m_file;
    GLuint m_unit;
    const char* m_sampler;
    CCTexture2D* m_texture = nullptr;  // not retained: the cache's
    bool m_reported = false;
};

#endif
