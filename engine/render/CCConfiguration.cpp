/*
 * Reads the GL extension list and two limits once a context can answer, then serves later queries
 * from the stored copies.
 */
#include "CCConfiguration.h"

#include <GLES2/gl2.h>

CCConfiguration* CCConfiguration::sharedConfiguration()
{
    static CCConfiguration configuration;
    return &configuration;
}

void CCConfiguration::gatherGPUInfo()
{
    if (m_gathered) return;
    const GLubyte* extensions = glGetString(GL_EXTENSIONS);
    if (!extensions) return;  // no current context yet: ask again later
    // The added spaces let the first and last names match as whole words too, so a name that
    // merely begins another one is not found.
    m_extensions = " " + std::string(reinterpret_cast<const char*>(extensions)) + " ";
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &m_maxTextureUnits);
    m_gathered = true;
}

int CCConfiguration::getMaxTextureSize()
{
    gatherGPUInfo();
    return m_maxTextureSize;
}

int CCConfiguration::getMaxTextureUnits()
{
    gatherGPUInfo();
    return m_maxTextureUnits;
}

bool CCConfiguration::supportsNPOT() { return checkForGLExtension("GL_OES_texture_npot"); }

bool CCConfiguration::checkForGLExtension(const std::string& name)
{
    gatherGPUInfo();
    // A name with a space could match two neighbouring extensions as if they were one.
    if (name.empty() || name.find(' ') != std::string::npos) return false;
    return m_extensions.find(" " + name + " ") != std::string::npos;
}
