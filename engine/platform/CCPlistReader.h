#ifndef QV_CCPLISTREADER_H
#define QV_CCPLISTREADER_H

#include <string>

class CCObject;

// Reads an XML property list into engine containers: <dict> becomes a CCDictionary with text keys, <array> a CCArray,
// and every leaf a CCString. Numbers (<integer>, <real>) keep their text, <true/> and <false/> become "1" and "0", and
// <date> and <data> keep their text unparsed: callers convert what they need.
//
// The root is the single value inside <plist>, or a bare <dict> or <array>. Anything else (an unknown tag, a key
// without a value, a value where a key belongs) makes the whole list malformed.
class CCPlistReader {
public:
    // The autoreleased root of the file (resolved through the file utilities), or null with a log line when the file
    // is missing or malformed.
    static CCObject* readFile(const std::string& path);
    // The same for text in memory; label names the source in log lines.
    static CCObject* parse(const std::string& xml, const std::string& label);
};

#endif
