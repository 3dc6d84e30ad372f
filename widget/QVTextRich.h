#ifndef QV_WIDGET_QVTEXTRICH_H
#define QV_WIDGET_QVTEXTRICH_H

#include <string>
#include <vector>

#include "CCNodeRGBA.h"
#include "widget/QVWidgetNode.h"
#include "widget/QVWidgetProtocols.h"

namespace qvframework {
namespace widget {

// One run of a line: a label the rich text made from text (kind 0) or a node the caller inserted (kind 1), with the
// link text a tap on it reports (empty for none). The element holds a reference to its node.
struct _ccTEXTRICHELEMENT {
    _ccTEXTRICHELEMENT(int kind, const char* text, CCNode* node);
    ~_ccTEXTRICHELEMENT();
    _ccTEXTRICHELEMENT(_ccTEXTRICHELEMENT&& other) noexcept;
    _ccTEXTRICHELEMENT& operator=(_ccTEXTRICHELEMENT&& other) noexcept;
    _ccTEXTRICHELEMENT(const _ccTEXTRICHELEMENT&) = delete;
    _ccTEXTRICHELEMENT& operator=(const _ccTEXTRICHELEMENT&) = delete;

    int kind;
    std::string text;
    CCNode* node;
};

// A tappable area: a shown run's bounding box in the rich text's space, and its link text.
struct _ccTEXTRICHELEMENTRECT {
    CCRect rect;
    std::string text;
};

// Runs of text (each its own TTF label with its own font, size and colour) and caller nodes laid out in lines; a tap
// reports the link text of the run under the finger.
//
// Insertions collect pending lines; reloadData shows them (replacing what was shown) and empties them. Lines are
// measured in width units: a one-byte UTF-8 character counts 1, any longer one 2, a node what the caller says; a run
// that would pass the max line length continues on a new line (0: no limit, one run per insertion). The first line
// is at the top; runs in a line share their bottom edge; the content is as wide as the widest line and as high as
// the lines plus the vertical spacing between them. Text cut in the middle of a character is read up to its end.
// Touch stays enabled; the script handler hears (sender, link text or nil).
class QVTextRich : public QVWidgetNode<CCNodeRGBA>, public QVTextRichClickableProtocol {
public:
    static QVTextRich* create();
    ~QVTextRich() override;
    bool init() override;

    void setFontName(const char* name) { m_fontName = name ? name : ""; }
    const char* getFontName() const { return m_fontName.c_str(); }
    void setFontSize(float size) { m_fontSize = size; }
    float getFontSize() const { return m_fontSize; }
    void setMaxLineLength(unsigned int length) { m_maxLineLength = length; }
    unsigned int getMaxLineLength() const { return m_maxLineLength; }
    void setVerticalSpacing(float spacing) { m_verticalSpacing = spacing; }
    float getVerticalSpacing() const { return m_verticalSpacing; }

    // A font name that is null or empty, or a size whose integer part is 0, takes the rich text's own.
    void insertElement(const char* text, const char* fontName, float fontSize, const ccColor3B& color,
                       const char* linkText);
    // The rich text adopts the node at the next reloadData: a node that is null, has a parent other than the rich
    // text, is pending already, or is the rich text or one of its ancestors is refused with a log line.
    void insertElement(CCNode* node, unsigned int length, const char* linkText);
    void reloadData();
    void removeAllElements();

    void pushAtlasLine();
    void pushAtlasElementAtLast(_ccTEXTRICHELEMENT&& element);
    // False when no label can be made (a font the engine cannot use).
    bool makeAtlasLabelElement(_ccTEXTRICHELEMENT* element, const char* text, const char* fontName, float fontSize,
                               const ccColor3B& color, const char* linkText);

    const std::vector<_ccTEXTRICHELEMENTRECT>& getElementAreas() const { return m_elementAreas; }
    size_t getPendingLineCount() const { return m_pendingLines.size(); }

    QVWidgetTouchModel onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch, float duration) override;
    void onTouchEnded(CCTouch* touch, float duration) override;
    void onTouchCancelled(CCTouch* touch, float duration) override;

private:
    bool canAdopt(CCNode* node) const;
    void appendText(const std::string& text, const char* fontName, float fontSize, const ccColor3B& color,
                    const char* linkText);

    float m_verticalSpacing = 0;
    unsigned int m_currentLineLength = 0;
    unsigned int m_maxLineLength = 0;
    std::string m_fontName;
    float m_fontSize = 30;
    std::vector<_ccTEXTRICHELEMENTRECT> m_elementAreas;
    std::vector<std::vector<_ccTEXTRICHELEMENT>> m_pendingLines;
};

}  // namespace widget
}  // namespace qvframework

#endif
