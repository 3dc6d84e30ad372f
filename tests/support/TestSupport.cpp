/*
 * Collects log lines through the log sink and gives tests whole-file binary reads and writes.
 */
#include "TestSupport.h"

#include <fstream>
#include <sstream>

LogCapture::LogCapture()
{
    // The sink keeps this object's address, so the destructor clears it before m_lines is
    // destroyed.
    CCLogSetSink([this](const std::string& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() { CCLogSetSink(nullptr); }

bool LogCapture::contains(const std::string& text) const
{
    for (const std::string& line : m_lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

std::string LogCapture::joined() const
{
    std::string text;
    for (const std::string& line : m_lines) text += line + "\n";
    return text;
}

std::string testDataPath(const std::string& name) { return std::string(QV_TEST_DATA_DIR) + "/" + name; }

std::string readFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // An empty or unopened file inserts nothing and sets only the stream's fail state, so the
    // result is "".
    content << in.rdbuf();
    return content.str();
}

void writeFileBytes(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}
