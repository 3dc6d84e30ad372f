#ifndef QV_CCLABELATLAS_H
#define QV_CCLABELATLAS_H

#include <string>

#include "CCAtlasNode.h"
#include "CCLabelProtocol.h"

// A text drawn from a character map: a picture of equal cells holding consecutive characters, the cell at the
// top-left showing startCharMap. Each byte of the text picks the cell (byte - startCharMap); a byte without a cell
// (below startCharMap or past the last cell) leaves its place empty. The label is (bytes x item width) by the item
// height.
//
// The configuration-file form reads a property list with the keys "textureFilename" (relative to the file),
// "itemWidth", "itemHeight" and "firstChar" (the first character, as a one-character text or a number), and the
// optional "version" (2 when present).
class CCLabelAtlas : public CCAtlasNode, public CCLabelProtocol {
public:
    // Null when the picture cannot be loaded or a cell size is 0.
    static CCLabelAtlas* create(const char* text, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);
    // Null when the configuration or its picture cannot be read.
    static CCLabelAtlas* create(const char* text, const char* configurationFile);
    bool initWithString(const char* text, const char* charMapFile, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);
    bool initWithString(const char* text, CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);
    bool initWithString(const char* text, const char* configurationFile);

    void setString(const char* text) override;
    const char* getString() override { return m_sString.c_str(); }
    void updateAtlasValues() override;

private:
    std::string m_sString;
    unsigned int m_uMapStartChar = 0;
};

#endif
