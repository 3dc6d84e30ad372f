#ifndef QV_BINDINGS_UTF8TEXT_H
#define QV_BINDINGS_UTF8TEXT_H

// UTF-8 text measured and cut by characters (native only). The length of a character comes from its lead byte
// alone: 1 for 0x00-0xBF (so a stray continuation byte counts as a character of its own), 2 for 0xC0-0xDF, 3 for
// 0xE0-0xEF, 4 for 0xF0-0xF7, 5 for 0xF8-0xFB, 6 for 0xFC-0xFD, 1 for 0xFE-0xFF. Text often arrives cut by bytes
// (a server name, a script's string.sub), so a sequence that runs past the terminating zero is taken as one
// character that ends at the end of the text; nothing is ever read past the terminator.

// The byte length the lead byte announces.
int str_utf8_char_len(unsigned char leadByte);

// The number of characters of text; 0 for null.
int str_utf8_len(const char* text);

// A new zero-terminated copy of the characters first (inclusive) to end (exclusive), which the caller frees with
// delete[]. Null when text is null or first is not below the character count; empty text when end is not above
// first; end past the last character stops at the end. A negative first counts from 0.
char* sub_utf8_str(const char* text, int first, int end);

#endif
