#include "CCFileUtils.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {
CCFileUtils* s_fileUtils = nullptr;
}

CCFileUtils* CCFileUtils::sharedFileUtils()
{
    if (!s_fileUtils) s_fileUtils = new CCFileUtils();
    return s_fileUtils;
}

void CCFileUtils::purgeFileUtils()
{
    delete s_fileUtils;
    s_fileUtils = nullptr;
}

CCFileUtils::CCFileUtils() {}

bool CCFileUtils::readFile(const std::string& filename, std::string& content)
{
    std::ifstream in(filename, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    content = ss.str();
    return true;
}
