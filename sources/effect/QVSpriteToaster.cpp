/*
 * Pairs its shader files with a file-wide table of five pictures; bindLookupTextures passes the
 * table to QVFilterLookup::bindAll and returns its result to the caller.
 */
#include "sources/effect/QVSpriteToaster.h"

#include "CCGLProgram.h"
#include "ccGLStateCache.h"
#include "sources/effect/QVFilterLookup.h"

namespace {

// Shared by the whole program and not const, so a change to an entry reaches every toaster sprite.
QVFilterLookup g_lookups[] = {
    {"res/plg/effect/QVSpriteToasterMetal.png", 1, "CC_Texture1"},
    {"res/plg/effect/QVSpriteToasterSoftLight.png", 2, "CC_Texture2"},
    {"res/plg/effect/QVSpriteToasterCurves.png", 3, "CC_Texture3"},
    {"res/plg/effect/QVSpriteToasterOverlayMapWarm.png", 4, "CC_Texture4"},
    {"res/plg/effect/QVSpriteToasterColorShift.png", 5, "CC_Texture5"},
};

}  // namespace

QVFilterShaders QVSpriteToaster::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteToaster.vsh", "res/plg/effect/QVSpriteToaster.fsh");
}

void QVSpriteToaster::bindExtraAttributes(CCGLProgram* program)
{
    program->addAttribute("a_texCoord2", kCCVertexAttrib_TexCoords);
}

bool QVSpriteToaster::bindLookupTextures(CCGLProgram* program) { return QVFilterLookup::bindAll(g_lookups, program); }
