#ifndef QV_PLUGIN_GIF_GIFFILE_H
#define QV_PLUGIN_GIF_GIFFILE_H

#include <cstdio>

// A file opened by GifUtils for scripts: it owns its C file and closes it once, on close() or when it is destroyed
// (a script's handle is destroyed by the garbage collector), so a script never holds a raw file pointer.
class GifFile {
public:
    explicit GifFile(FILE* file) : m_file(file) {}
    ~GifFile() { close(); }
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // A second close does nothing.
    void close();
    bool isOpen() const { return m_file != nullptr; }
    // Null once closed.
    FILE* file() const { return m_file; }

private:
    FILE* m_file;
};

#endif
