/*
 * Builds the stock programs from a static table and keeps them in a map by key, next to programs
 * added by callers. Creating the shared cache loads the table at once, so the first access needs a
 * current GL context. Loading and reloading share one loop: loading makes new program objects,
 * while reloading rebuilds those already stored.
 */
#include "CCShaderCache.h"

#include "CCGLProgram.h"
#include "ccGLStateCache.h"
#include "ccShaders.h"

namespace {

struct StockProgram {
    const char* key;
    // Addresses of the shader text pointers; the text itself is fetched when buildStockProgram
    // runs.
    const char* const* vertex;
    const char* const* fragment;
    unsigned int attributes;  // kCCVertexAttribFlag_* bits
};

const StockProgram kStockPrograms[] = {
    {kCCShader_PositionTextureColor, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag,
     kCCVertexAttribFlag_PosColorTex},
    {kCCShader_PositionTextureColorAlphaTest, &ccPositionTextureColor_vert, &ccPositionTextureColorAlphaTest_frag,
     kCCVertexAttribFlag_PosColorTex},
    {kCCShader_PositionColor, &ccPositionColor_vert, &ccPositionColor_frag,
     kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color},
    {kCCShader_PositionTexture, &ccPositionTexture_vert, &ccPositionTexture_frag,
     kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords},
    {kCCShader_PositionTexture_uColor, &ccPositionTexture_uColor_vert, &ccPositionTexture_uColor_frag,
     kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords},
    {kCCShader_PositionTextureA8Color, &ccPositionTextureA8Color_vert, &ccPositionTextureA8Color_frag,
     kCCVertexAttribFlag_PosColorTex},
    {kCCShader_Position_uColor, &ccPosition_uColor_vert, &ccPosition_uColor_frag, kCCVertexAttribFlag_Position},
    {kCCShader_PositionLengthTexureColor, &ccPositionColorLengthTexture_vert, &ccPositionColorLengthTexture_frag,
     kCCVertexAttribFlag_PosColorTex},
};

// The order matters: attribute indices take effect only at link time, and uniforms can be looked
// up only in a linked program. A compile or link failure returns early, before updateUniforms.
bool buildStockProgram(CCGLProgram* program, const StockProgram& stock)
{
    if (!program->initWithVertexShaderByteArray(*stock.vertex, *stock.fragment)) return false;
    if (stock.attributes & kCCVertexAttribFlag_Position) {
        program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    }
    if (stock.attributes & kCCVertexAttribFlag_Color) {
        program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    }
    if (stock.attributes & kCCVertexAttribFlag_TexCoords) {
        program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    }
    if (!program->link()) return false;
    program->updateUniforms();
    return true;
}

// Gives a reference to the pointer itself, so that creating and purging the cache can both assign
// it.
CCShaderCache*& sharedInstance()
{
    static CCShaderCache* cache = nullptr;
    return cache;
}

}  // namespace

CCShaderCache* CCShaderCache::sharedShaderCache()
{
    CCShaderCache*& cache = sharedInstance();
    if (!cache) {
        cache = new CCShaderCache();
        cache->loadDefaultShaders();
    }
    return cache;
}

void CCShaderCache::purgeSharedShaderCache()
{
    CCShaderCache*& cache = sharedInstance();
    delete cache;
    cache = nullptr;
}

CCShaderCache::~CCShaderCache()
{
    // Drops only the cache's reference; a program retained elsewhere lives on.
    for (auto& entry : m_programs) entry.second->release();
}

CCGLProgram* CCShaderCache::programForKey(const char* key) const
{
    if (!key) return nullptr;
    // find, unlike operator[], adds no empty entry for an unknown key.
    auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second;
}

void CCShaderCache::addProgram(CCGLProgram* program, const char* key)
{
    if (!program || !key) return;
    // Retained before the old entry is released: if the same program is stored again under its
    // key, its count never falls to zero in between.
    program->retain();
    CCGLProgram*& slot = m_programs[key];
    CC_SAFE_RELEASE(slot);
    slot = program;
}

void CCShaderCache::loadDefaultShaders() { loadDefaultShaders(false); }

void CCShaderCache::reloadDefaultShaders() { loadDefaultShaders(true); }

void CCShaderCache::loadDefaultShaders(bool reload)
{
    for (const StockProgram& stock : kStockPrograms) {
        // On reload the stored object is reused, so pointers held elsewhere stay valid. A key with
        // no entry gets a new program even then.
        CCGLProgram* program = reload ? programForKey(stock.key) : nullptr;
        bool fresh = program == nullptr;
        if (fresh) program = new CCGLProgram();
        // A failure is only logged. The program is still stored, so a non-null result from
        // programForKey does not prove that the build succeeded.
        if (!buildStockProgram(program, stock)) CCLog("CCShaderCache: cannot build the stock program %s", stock.key);
        if (fresh) {
            addProgram(program, stock.key);
            // addProgram took its own reference, so the one from new is given up here and the
            // cache is left as the sole owner.
            program->release();
        }
    }
}
