#ifndef QV_APP_STARTUPPATHS_H
#define QV_APP_STARTUPPATHS_H

#include <string>
#include <vector>

// Where the main script lives, read off its resolved path: the path with every backslash turned into "/", and the
// script search paths it implies, in the order the launch adds them: the script's folder, then that folder's parent
// (the resource root). A path without a separator implies none; a folder without a separator implies only itself.
class StartupPaths {
public:
    static StartupPaths fromResolvedPath(const std::string& resolvedPath);

    const std::string& getMainScript() const { return m_mainScript; }
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

private:
    std::string m_mainScript;
    std::vector<std::string> m_searchPaths;
};

#endif
