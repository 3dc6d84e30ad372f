/*
 * Hands script calls on to the engine's shared shader cache once the pointers they pass are
 * checked.
 */
#include "utils/ShaderUtils.h"

#include "CCShaderCache.h"

CCGLProgram* ShaderUtils::programForKey(const char* key)
{
    return key ? CCShaderCache::sharedShaderCache()->programForKey(key) : nullptr;
}

void ShaderUtils::addProgram(CCGLProgram* program, const char* key)
{
    if (program && key) CCShaderCache::sharedShaderCache()->addProgram(program, key);
}
