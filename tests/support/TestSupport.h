#ifndef QV_TESTSUPPORT_H
#define QV_TESTSUPPORT_H

#include <string>
#include <vector>

#include "CCLog.h"

// Captures every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& text) const;
    // Every line, each ended by a newline, for a failure message.
    std::string joined() const;

private:
    std::vector<std::string> m_lines;
};

// Folder of checked-in test files.
std::string testDataPath(const std::string& name);

// The whole content of a file; empty when it cannot be read.
std::string readFileBytes(const std::string& path);
// Replaces the content of a file (its folder must exist).
void writeFileBytes(const std::string& path, const std::string& content);

#endif
