#ifndef QV_PROJECTWATCHER_H
#define QV_PROJECTWATCHER_H

#include <string>

// Notices a change under a project's scripts/ and res/ folders: a file written, added or removed. It compares the
// paths, sizes and modification times of every file, read at most once every kScanInterval calls, so a large res/
// costs little per frame.
class ProjectWatcher {
public:
    static constexpr unsigned int kScanInterval = 10;

    explicit ProjectWatcher(const std::string& projectDir);
    // True once per change, at the first scan that sees it.
    bool changed();

private:
    std::string scan() const;

    std::string m_projectDir;
    std::string m_signature;
    unsigned int m_calls = 0;
};

#endif
