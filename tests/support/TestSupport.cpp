#include "TestSupport.h"

LogCapture::LogCapture()
{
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
