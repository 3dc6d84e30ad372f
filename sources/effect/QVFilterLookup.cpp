/*
 * Fetches a lookup picture through the texture cache at each bind and connects it to a sampler on
 * its own texture unit. texture() checks the kept pointer against the cache before bind() uses it.
 */
#include "sources/effect/QVFilterLookup.h"

#include "CCFileUtils.h"
#include "CCGLProgram.h"
#include "CCLog.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"

// Both strings are kept as pointers, so they must outlive this object.
QVFilterLookup::QVFilterLookup(const char* file, GLuint unit, const char* sampler)
    : m_file(file), m_unit(unit), m_sampler(sampler)
{
}

CCTexture2D* QVFilterLookup::texture()
{
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    const std::string key = CCFileUtils::sharedFileUtils()->fullPathForFilename(m_file);
    if (!m_texture || cache->textureForKey(key.c_str()) != m_texture) m_texture = cache->addImage(m_file);
    if (!m_texture && !m_reported) CCLog("the filter lookup picture %s cannot be loaded; the filter draws nothing", m_file);
    // A successful load clears the flag, so a later failure is logged again.
    m_reported = !m_texture;
    return m_texture;
}

bool QVFilterLookup::bind(CCGLProgram* program)
{
    CCTexture2D* lookup = texture();
    if (!lookup) return false;
    ccGLBindTexture2DN(m_unit, lookup->getName());
    program->setUniformLocationWith1i(program->getUniformLocationForName(m_sampler), static_cast<GLint>(m_unit));
    return true;
}
