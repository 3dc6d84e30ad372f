/*
 * Stores the project directory and expands its token in paths; because the setter trims trailing
 * slashes, the expansion has just an empty directory and a lone "/" to treat specially.
 */
#include "app/ProjectConfig.h"

namespace {
const std::string kProjectDirToken = "$PROJDIR";
}

void ProjectConfig::setProjectDir(const std::string& dir)
{
    m_projectDir = dir;
    while (m_projectDir.size() > 1 && m_projectDir.back() == '/') m_projectDir.pop_back();
}

std::string ProjectConfig::replaceProjectDir(const std::string& path) const
{
    std::string result = path;
    for (size_t at = result.find(kProjectDirToken); at != std::string::npos;
         at = result.find(kProjectDirToken, at)) {
        size_t length = kProjectDirToken.size();
        const bool endsWithSlash = m_projectDir.empty() || m_projectDir.back() == '/';
        // With the directory "/", "$PROJDIR/a" becomes "/a"; with none it becomes "a".
        if (endsWithSlash && at + length < result.size() && result[at + length] == '/') ++length;
        result.replace(at, length, m_projectDir);
        // Searching on after the inserted text keeps a directory that itself contains the token
        // from being expanded again without end.
        at += m_projectDir.size();
    }
    return result;
}
