/*
 * Builds a sprite's own shader program and draws the sprite's quad with it. Initialisation
 * registers for the foreground event and builds the program, and the event builds it again through
 * the same path. The subclass hooks run at fixed points: attributes before the link, uniform
 * lookup after it, then lookup textures and uniform values at every draw. A failed build leaves no
 * program, which draw() takes as a reason to do nothing.
 */
#include "sources/effect/QVFilterSprite.h"

#include <string>

#include "CCFileUtils.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCNotificationCenter.h"
#include "CCTexture2D.h"
#include "CCVertexSubmit.h"
#include "ccGLStateCache.h"

namespace {

const char* const kForegroundEvent = "event_come_to_foreground";

bool compileStages(CCGLProgram* program, const QVFilterShaders& shaders)
{
    // A vertex file counts only together with a fragment file. Every other combination needs
    // vertexSource, and a null one ends as a failed build.
    if (shaders.vertexFile && shaders.fragmentFile) {
        return program->initWithVertexShaderFilename(shaders.vertexFile, shaders.fragmentFile);
    }
    std::string fragment = shaders.fragmentSource ? shaders.fragmentSource : "";
    if (shaders.fragmentFile && !CCFileUtils::sharedFileUtils()->readFile(shaders.fragmentFile, fragment)) {
        CCLog("cannot read the shader file %s", shaders.fragmentFile);
        return false;
    }
    return shaders.vertexSource && program->initWithVertexShaderByteArray(shaders.vertexSource, fragment.c_str());
}

std::string describe(const QVFilterShaders& shaders)
{
    std::string text = shaders.vertexFile ? shaders.vertexFile : "the built-in vertex stage";
    text += " and ";
    text += shaders.fragmentFile ? shaders.fragmentFile : "the built-in fragment stage";
    return text;
}

}  // namespace

QVFilterShaders QVFilterShaders::files(const char* vertexFile, const char* fragmentFile)
{
    QVFilterShaders shaders;
    shaders.vertexFile = vertexFile;
    shaders.fragmentFile = fragmentFile;
    return shaders;
}

QVFilterShaders QVFilterShaders::fragmentFileOnly(const char* vertexSource, const char* fragmentFile)
{
    QVFilterShaders shaders;
    shaders.vertexSource = vertexSource;
    shaders.fragmentFile = fragmentFile;
    return shaders;
}

QVFilterShaders QVFilterShaders::sources(const char* vertexSource, const char* fragmentSource)
{
    QVFilterShaders shaders;
    shaders.vertexSource = vertexSource;
    shaders.fragmentSource = fragmentSource;
    return shaders;
}

QVFilterSprite::~QVFilterSprite()
{
    // Without this the centre would call a destroyed sprite at the next foreground event.
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kForegroundEvent);
}

bool QVFilterSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    if (!CCSprite::initWithTexture(texture, rect, rotated)) return false;
    observeForeground();
    // Done here and not in a constructor because shaders() is pure virtual and needs the finished
    // subclass. The result is ignored: a sprite without a program is still a valid one.
    buildProgram();
    return true;
}

void QVFilterSprite::observeForeground()
{
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // Removing first keeps a single registration when the sprite is initialised a second time.
    centre->removeObserver(this, kForegroundEvent);
    centre->addObserver(this, callfuncO_selector(QVFilterSprite::contextRecreated), kForegroundEvent, nullptr);
}

void QVFilterSprite::contextRecreated(CCObject*) { buildProgram(); }

bool QVFilterSprite::buildProgram()
{
    // The old program goes before the new one is tried, so a failure cannot leave it in use. The
    // second pointer owns nothing and would dangle if it were not cleared as well.
    setShaderProgram(nullptr);
    m_pShaderProgram = nullptr;
    const QVFilterShaders stages = shaders();
    CCGLProgram* program = new CCGLProgram();
    bool built = compileStages(program, stages);
    if (built) {
        program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
        program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        // Attribute locations take effect at the link, so a subclass's extra ones have to be bound
        // before it.
        bindExtraAttributes(program);
        built = program->link();
    }
    if (!built) {
        CCLog("a filter sprite's program could not be built from %s; the sprite draws nothing",
              describe(stages).c_str());
        program->release();
        return false;
    }
    program->updateUniforms();
    setShaderProgram(program);
    // Gives back the reference from new; the one taken by setShaderProgram() keeps the program
    // alive.
    program->release();
    m_pShaderProgram = program;
    lookUpUniforms(program);
    return true;
}

void QVFilterSprite::draw()
{
    CCGLProgram* program = CCSprite::getShaderProgram();
    // A sprite in a batch node is drawn by that node, and its own program plays no part.
    if (m_pobBatchNode || !m_pobTexture || !program) return;
    program->use();
    program->setUniformsForBuiltins();
    // Lookups come first, so a missing picture ends the draw before the blend function or the
    // sprite's texture is set.
    if (!bindLookupTextures(program)) return;
    if (appliesBlendFunc()) ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    ccGLBindTexture2D(m_pobTexture->getName());
    program->setUniformLocationWith1i(program->getUniformLocation(CCGLProgram::kCCUniformSampler), 0);
    uploadUniforms(program);
    // The quad's four vertices lie one after another from tl, and the strip makes two triangles of
    // them.
    ccGLPointVertices(&m_sQuad.tl);
    ccGLDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
