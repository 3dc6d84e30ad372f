#ifndef QV_CCUTF8_H
#define QV_CCUTF8_H

#include <string>

// Decodes UTF-8 text into code points. A malformed or truncated sequence (a stray continuation byte, a lead byte whose
// sequence runs past the end, an overlong form, a surrogate) becomes one U+FFFD for its lead byte, and decoding
// resumes at the next byte, so no input is ever read past its end.
std::u32string ccUTF8ToUTF32(const std::string& text);

#endif
