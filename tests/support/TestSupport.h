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

#endif
