/*
 * Derives the script search paths by cutting the last component off the main script's path, twice
 * if it can; this is string work alone and no file is touched.
 */
#include "app/StartupPaths.h"

#include <algorithm>

namespace {

// The part before the last separator, or nothing when there is none.
bool parentOf(const std::string& path, std::string* parent)
{
    const size_t at = path.find_last_of("/\\");
    if (at == std::string::npos) return false;
    *parent = path.substr(0, at);
    return true;
}

}  // namespace

StartupPaths StartupPaths::fromResolvedPath(const std::string& resolvedPath)
{
    StartupPaths paths;
    paths.m_mainScript = resolvedPath;
    std::replace(paths.m_mainScript.begin(), paths.m_mainScript.end(), '\\', '/');
    std::string scriptDir;
    if (!parentOf(paths.m_mainScript, &scriptDir)) return paths;
    // "/app/scripts/main.lua" gives "/app/scripts" and then "/app"; "scripts/main.lua" gives
    // "scripts" alone.
    paths.m_searchPaths.push_back(scriptDir);
    std::string root;
    if (parentOf(scriptDir, &root)) paths.m_searchPaths.push_back(root);
    return paths;
}
