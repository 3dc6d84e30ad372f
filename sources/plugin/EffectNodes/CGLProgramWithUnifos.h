#ifndef QV_PLUGIN_EFFECTNODES_CGLPROGRAMWITHUNIFOS_H
#define QV_PLUGIN_EFFECTNODES_CGLPROGRAMWITHUNIFOS_H

#include <map>
#include <set>
#include <string>

#include "CCGLProgram.h"

namespace ens {

// A program that remembers the locations of the uniforms its owner attached by name.
//
// A name that was never attached (or that the linked program does not have) maps to -1, which GL ignores; it is
// logged once per name. The pass... setters need the program in use. After the GL context is re-created
// ("event_come_to_foreground") the program compiles its sources again and looks its uniforms up anew; uniform values
// are set by the owners before each draw, so nothing else needs restoring.
class CGLProgramWithUnifos : public CCGLProgram {
public:
    ~CGLProgramWithUnifos() override;
    // The effects' program: the engine's position-texture-colour vertex shader, or the vertex file when one is named,
    // and the fragment file, both read through the file utilities; attributes a_position 0, a_color 1, a_texCoord 2;
    // linked, built-in uniforms looked up, then each of `uniforms` attached. Null (logged) when a file is missing or
    // does not compile.
    static CGLProgramWithUnifos* create(const char* vertexFile, const char* fragmentFile,
                                        std::initializer_list<const char*> uniforms);

    void attachUniform(const std::string& name);
    GLint getUniform(const std::string& name) const;

    void passUnifoValue1f(const std::string& name, GLfloat v);
    void passUnifoValue1i(const std::string& name, GLint i);
    // n = 1 to 4 floats (or ints).
    void passUnifoValueNfv(const std::string& name, const GLfloat* values, int n);
    // count vectors of n floats.
    void passUnifoValueNfvN(const std::string& name, const GLfloat* values, int n, int count);
    void passUnifoValueNiv(const std::string& name, const GLint* values, int n);
    // An n x n matrix (2 to 4), column-major.
    void passUnifoValueMatrixNfv(const std::string& name, const GLfloat* values, int n);

    // Compiles and links the kept sources again (the old GL names died with their context).
    bool rebuild();

private:
    bool initWithFiles(const char* vertexFile, const char* fragmentFile);
    bool build();
    void onContextRecreated(CCObject*);

    std::string m_vertexSource, m_fragmentSource;

    std::map<std::string, GLint> m_unifoMap;
    mutable std::set<std::string> m_reportedMissing;
};

}  // namespace ens

#endif
