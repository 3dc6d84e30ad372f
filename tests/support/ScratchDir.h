#ifndef QV_SCRATCHDIR_H
#define QV_SCRATCHDIR_H

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

// A fresh folder under /tmp, removed with everything in it when the test ends.
class ScratchDir {
public:
    ScratchDir()
    {
        char pattern[] = "/tmp/qv_test_XXXXXX";
        if (mkdtemp(pattern)) m_path = pattern;
    }
    ~ScratchDir()
    {
        if (!m_path.empty()) std::system(("rm -rf '" + m_path + "'").c_str());
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // Empty when no folder could be made.
    const std::string& path() const { return m_path; }
    std::string at(const std::string& relative) const { return m_path + "/" + relative; }

    // Writes a file, creating its folders.
    std::string write(const std::string& relative, const std::string& content) const
    {
        std::string full = at(relative);
        for (size_t slash = full.find('/', m_path.size() + 1); slash != std::string::npos;
             slash = full.find('/', slash + 1)) {
            mkdir(full.substr(0, slash).c_str(), 0755);
        }
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }

private:
    std::string m_path;
};

#endif
