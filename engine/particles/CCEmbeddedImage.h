#ifndef QV_CCEMBEDDEDIMAGE_H
#define QV_CCEMBEDDEDIMAGE_H

#include <string>
#include <vector>

// A picture carried as text inside a data file: base64 (line breaks and spaces allowed) of the file bytes, which may
// be gzip- or zlib-compressed. Compressed data that would grow beyond 64 MiB is refused.
class CCEmbeddedImage {
public:
    // The picture file bytes; false for text that is not base64, is empty, or does not inflate.
    static bool decode(const std::string& text, std::vector<unsigned char>* bytes);

private:
    static bool inflate(const std::vector<unsigned char>& packed, std::vector<unsigned char>* bytes);
};

#endif
