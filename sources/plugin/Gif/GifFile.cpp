/*
 * Closes the C file, then clears the pointer so the destructor's call finds nothing.
 */
#include "sources/plugin/Gif/GifFile.h"

void GifFile::close()
{
    if (!m_file) return;
    std::fclose(m_file);
    m_file = nullptr;
}
