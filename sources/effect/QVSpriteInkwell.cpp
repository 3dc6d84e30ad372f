/*
 * Supplies the inkwell shaders and binds the tone curve picture as a second texture beside the
 * sprite's own.
 */
#include "sources/effect/QVSpriteInkwell.h"

#include "CCGLProgram.h"
#include "ccGLStateCache.h"
#include "sources/effect/QVFilterLookup.h"

namespace {

QVFilterLookup g_lookups[] = {
    {"res/plg/effect/QVSpriteInkwell.png", 1, "CC_Texture1"},
};

}  // namespace

QVFilterShaders QVSpriteInkwell::shaders() const
{
    return QVFilterShaders::files("res/plg/effect/QVSpriteInkwell.vsh", "res/plg/effect/QVSpriteInkwell.fsh");
}

void QVSpriteInkwell::bindExtraAttributes(CCGLProgram* program)
{
    // The second coordinate name is bound to the ordinary texture coordinate slot, so it reads the
    // sprite's existing coordinates.
    program->addAttribute("a_texCoord2", kCCVertexAttrib_TexCoords);
}

bool QVSpriteInkwell::bindLookupTextures(CCGLProgram* program) { return QVFilterLookup::bindAll(g_lookups, program); }
