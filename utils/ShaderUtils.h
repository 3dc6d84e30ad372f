#ifndef QV_UTILS_SHADERUTILS_H
#define QV_UTILS_SHADERUTILS_H

class CCGLProgram;

// The engine's shader cache for scripts (bound as ShaderUtils). Render thread only.
class ShaderUtils {
public:
    // Null when no program is stored under the key.
    static CCGLProgram* programForKey(const char* key);
    // The cache retains the program; a null program or key is ignored.
    static void addProgram(CCGLProgram* program, const char* key);
};

#endif
