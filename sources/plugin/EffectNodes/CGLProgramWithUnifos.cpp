/*
 * Loads shader sources, links them and keeps a map from uniform name to location, through which
 * the setters go. The source texts are kept after linking, so the same build step serves both the
 * first creation and the rebuild after a lost GL context. The map's names outlive a rebuild while
 * its locations are replaced, so callers should pass names each time and not hold on to a
 * location.
 */
#include "sources/plugin/EffectNodes/CGLProgramWithUnifos.h"

#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "ccMacros.h"
#include "ccShaders.h"

namespace ens {

CGLProgramWithUnifos* CGLProgramWithUnifos::create(const char* vertexFile, const char* fragmentFile,
                                                   std::initializer_list<const char*> uniforms)
{
    CGLProgramWithUnifos* program = ccCreate<CGLProgramWithUnifos>(
        [&](CGLProgramWithUnifos* p) { return p->initWithFiles(vertexFile, fragmentFile); });
    if (program) {
        // Attached only after a successful init, because uniform locations exist only in a linked
        // program.
        for (const char* name : uniforms) program->attachUniform(name);
    }
    return program;
}

CGLProgramWithUnifos::~CGLProgramWithUnifos()
{
    // The notification centre does not retain its observers, so a program left registered would be
    // called after its destruction.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, "event_come_to_foreground");
}

bool CGLProgramWithUnifos::initWithFiles(const char* vertexFile, const char* fragmentFile)
{
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    // The default source stays in place unless a vertex file is named, in which case readFile
    // fills the same string.
    m_vertexSource = ccPositionTextureColor_vert;
    if (vertexFile && !files->readFile(files->fullPathForFilename(vertexFile), m_vertexSource)) {
        CCLog("CGLProgramWithUnifos: cannot read %s", vertexFile);
        return false;
    }
    if (!fragmentFile || !files->readFile(files->fullPathForFilename(fragmentFile), m_fragmentSource)) {
        CCLog("CGLProgramWithUnifos: cannot read %s", fragmentFile ? fragmentFile : "(null)");
        return false;
    }
    if (!build()) return false;
    // Registered last, so a program that failed to build is never asked to rebuild.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(CGLProgramWithUnifos::onContextRecreated), "event_come_to_foreground", nullptr);
    return true;
}

bool CGLProgramWithUnifos::build()
{
    if (!initWithVertexShaderByteArray(m_vertexSource.c_str(), m_fragmentSource.c_str())) return false;
    // Attribute numbers take effect at link time, so the three bindings must come before link().
    addAttribute(kCCAttributeNamePosition, 0);
    addAttribute(kCCAttributeNameColor, 1);
    addAttribute(kCCAttributeNameTexCoord, 2);
    if (!link()) return false;
    updateUniforms();
    return true;
}

bool CGLProgramWithUnifos::rebuild()
{
    // Drops the old GL names first, so that build() starts as it does for a new program.
    reset();
    if (!build()) return false;
    // A new link may number the uniforms differently. If the build fails, this step is skipped and
    // the map keeps its former locations.
    for (auto& entry : m_unifoMap) entry.second = getUniformLocationForName(entry.first.c_str());
    return true;
}

void CGLProgramWithUnifos::onContextRecreated(CCObject*) { rebuild(); }

void CGLProgramWithUnifos::attachUniform(const std::string& name)
{
    m_unifoMap[name] = getUniformLocationForName(name.c_str());
}

GLint CGLProgramWithUnifos::getUniform(const std::string& name) const
{
    auto it = m_unifoMap.find(name);
    if (it != m_unifoMap.end()) return it->second;
    // insert() reports true only for a new name, which limits the log to one line per name. A name
    // that was attached but is absent from the linked program is found above and returns its
    // stored -1 without a log.
    if (m_reportedMissing.insert(name).second) CCLog("CGLProgramWithUnifos: uniform %s was never attached", name.c_str());
    return -1;
}

void CGLProgramWithUnifos::passUnifoValue1f(const std::string& name, GLfloat v)
{
    setUniformLocationWith1f(getUniform(name), v);
}

void CGLProgramWithUnifos::passUnifoValue1i(const std::string& name, GLint i)
{
    setUniformLocationWith1i(getUniform(name), i);
}

void CGLProgramWithUnifos::passUnifoValueNfv(const std::string& name, const GLfloat* values, int n)
{
    passUnifoValueNfvN(name, values, n, 1);
}

void CGLProgramWithUnifos::passUnifoValueNfvN(const std::string& name, const GLfloat* values, int n, int count)
{
    const GLint location = getUniform(name);
    // A missing uniform or an empty array ends here, before `values` is read. Otherwise n * count
    // floats must be there: 2 vectors of 3 read 6.
    if (location < 0 || count < 1) return;
    switch (n) {
    case 1: glUniform1fv(location, count, values); break;
    case 2: setUniformLocationWith2fv(location, values, count); break;
    case 3: setUniformLocationWith3fv(location, values, count); break;
    case 4: setUniformLocationWith4fv(location, values, count); break;
    default: CCLog("CGLProgramWithUnifos: %s: a vector of %d floats", name.c_str(), n);
    }
}

void CGLProgramWithUnifos::passUnifoValueNiv(const std::string& name, const GLint* values, int n)
{
    const GLint location = getUniform(name);
    if (location < 0) return;
    switch (n) {
    case 1: glUniform1iv(location, 1, values); break;
    case 2: glUniform2iv(location, 1, values); break;
    case 3: glUniform3iv(location, 1, values); break;
    case 4: glUniform4iv(location, 1, values); break;
    default: CCLog("CGLProgramWithUnifos: %s: a vector of %d ints", name.c_str(), n);
    }
}

void CGLProgramWithUnifos::passUnifoValueMatrixNfv(const std::string& name, const GLfloat* values, int n)
{
    const GLint location = getUniform(name);
    if (location < 0) return;
    // The values are passed untransposed: for n = 2, {1, 2, 3, 4} has the columns (1, 2) and (3,
    // 4).
    switch (n) {
    case 2: glUniformMatrix2fv(location, 1, GL_FALSE, values); break;
    case 3: glUniformMatrix3fv(location, 1, GL_FALSE, values); break;
    case 4: setUniformLocationWithMatrix4fv(location, values, 1); break;
    default: CCLog("CGLProgramWithUnifos: %s: a %d x %d matrix", name.c_str(), n, n);
    }
}

}  // namespace ens
