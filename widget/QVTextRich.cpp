#include "widget/QVTextRich.h"

#include <algorithm>
#include <cstring>

#include "CCLabelTTF.h"
#include "CCLog.h"
#include "CCTouch.h"
#include "bindings/Utf8Text.h"

namespace qvframework {
namespace widget {

// The retain keeps a node alive while it is only pending, before addChild takes a reference of its
// own.
_ccTEXTRICHELEMENT::_ccTEXTRICHELEMENT(int elementKind, const char* linkText, CCNode* elementNode)
    : kind(elementKind), text(linkText ? linkText : ""), node(elementNode)
{
    if (node) node->retain();
}

_ccTEXTRICHELEMENT::~_ccTEXTRICHELEMENT()
{
    if (node) node->release();
}

// The reference changes hands without a retain, so the source's node must become null or its
// destructor would release the node a second time.
_ccTEXTRICHELEMENT::_ccTEXTRICHELEMENT(_ccTEXTRICHELEMENT&& other) noexcept
    : kind(other.kind), text(std::move(other.text)), node(other.node)
{
    other.node = nullptr;
}

_ccTEXTRICHELEMENT& _ccTEXTRICHELEMENT::operator=(_ccTEXTRICHELEMENT&& other) noexcept
{
    // Without this test a move onto itself would release the node and then go on using it.
    if (this != &other) {
        if (node) node->release();
        kind = other.kind;
        text = std::move(other.text);
        node = other.node;
        other.node = nullptr;
    }
    return *this;
}

QVTextRich* QVTextRich::create()
{
    QVTextRich* rich = new QVTextRich();
    if (rich->init()) {
        rich->autorelease();
        return rich;
    }
    delete rich;
    return nullptr;
}

QVTextRich::~QVTextRich() = default;

bool QVTextRich::init()
{
    return initWidgetNode(this);
}

void QVTextRich::pushAtlasLine() { m_pendingLines.emplace_back(); }

void QVTextRich::pushAtlasElementAtLast(_ccTEXTRICHELEMENT&& element)
{
    // The first run may arrive before any line exists, and back() on an empty vector is undefined.
    if (m_pendingLines.empty()) pushAtlasLine();
    m_pendingLines.back().push_back(std::move(element));
}

bool QVTextRich::makeAtlasLabelElement(_ccTEXTRICHELEMENT* element, const char* text, const char* fontName,
                                       float fontSize, const ccColor3B& color, const char* linkText)
{
    const char* font = fontName && *fontName ? fontName : m_fontName.c_str();
    // The integer part decides: 0.8 counts as 0 and takes m_fontSize, while 1.5 is used as it
    // stands.
    const float size = static_cast<int>(fontSize) != 0 ? fontSize : m_fontSize;
    CCLabelTTF* label = CCLabelTTF::create(text ? text : "", font, size);
    if (!label) return false;
    // With the anchor at the bottom left, reloadData can place the run by its corner.
    label->setAnchorPoint(CCPoint(0, 0));
    label->setColor(color);
    *element = _ccTEXTRICHELEMENT(0, linkText, label);
    return true;
}

void QVTextRich::appendText(const std::string& text, const char* fontName, float fontSize, const ccColor3B& color,
                            const char* linkText)
{
    _ccTEXTRICHELEMENT element(0, nullptr, nullptr);
    if (makeAtlasLabelElement(&element, text.c_str(), fontName, fontSize, color, linkText)) {
        pushAtlasElementAtLast(std::move(element));
    }
}

void QVTextRich::insertElement(const char* text, const char* fontName, float fontSize, const ccColor3B& color,
                               const char* linkText)
{
    const char* source = text ? text : "";
    // Without a limit the whole text becomes one run and m_currentLineLength is left alone.
    if (m_maxLineLength == 0) {
        appendText(source, fontName, fontSize, color, linkText);
        return;
    }
    if (m_currentLineLength == m_maxLineLength) {
        m_currentLineLength = 0;
        pushAtlasLine();
    }
    std::string chunk;
    const size_t total = std::strlen(source);
    for (size_t at = 0; at < total;) {
        // A sequence cut short by the end of the text ends there.
        const size_t length = std::min<size_t>(str_utf8_char_len(static_cast<unsigned char>(source[at])), total - at);
        const unsigned int units = length == 1 ? 1 : 2;
        // With a limit of 4, "abcde" fills the line with "abcd"; at "e" 4 + 1 passes the limit, so
        // "abcd" is appended, a line is pushed and "e" starts it with a length of 1. With a limit
        // of 5, a third two-unit character breaks the line at 4, because 6 would pass it.
        if (m_currentLineLength + units > m_maxLineLength) {
            // When the character that does not fit is the first of this insertion and the last
            // line has no runs, no line is pushed, since that would leave an empty one behind.
            const bool lineHasRuns = !m_pendingLines.empty() && !m_pendingLines.back().empty();
            if (!chunk.empty()) appendText(chunk, fontName, fontSize, color, linkText);
            if (!chunk.empty() || lineHasRuns) pushAtlasLine();
            chunk.assign(source + at, length);
            m_currentLineLength = 0;
        } else {
            chunk.append(source + at, length);
        }
        m_currentLineLength += units;
        at += length;
    }
    // The tail is already counted in m_currentLineLength, so the next insertion carries on right
    // after it.
    if (!chunk.empty()) appendText(chunk, fontName, fontSize, color, linkText);
}

bool QVTextRich::canAdopt(CCNode* node) const
{
    // A node the rich text shows now is taken off by the next reloadData before it is added again.
    if (!node || (node->getParent() && node->getParent() != this)) return false;
    // Adding the rich text itself or one of its ancestors as a child would close the node tree
    // into a loop.
    for (const CCNode* walk = this; walk; walk = walk->getParent()) {
        if (walk == node) return false;
    }
    // A node pending twice would already have a parent when reloadData came to its second run.
    for (const std::vector<_ccTEXTRICHELEMENT>& line : m_pendingLines) {
        for (const _ccTEXTRICHELEMENT& element : line) {
            if (element.node == node) return false;
        }
    }
    return true;
}

void QVTextRich::insertElement(CCNode* node, unsigned int length, const char* linkText)
{
    if (!canAdopt(node)) {
        CCLog("rich text: a node that is null, has another parent, is pending already or holds the rich text is not "
              "inserted");
        return;
    }
    if (m_maxLineLength != 0) {
        // A node is never split: with a limit of 10 and 8 units used, a node of length 3 goes to a
        // new line, which then counts 3.
        if (m_currentLineLength + length > m_maxLineLength) {
            pushAtlasLine();
            m_currentLineLength = length;
        } else {
            m_currentLineLength += length;
        }
    }
    node->setAnchorPoint(CCPoint(0, 0));
    pushAtlasElementAtLast(_ccTEXTRICHELEMENT(1, linkText, node));
}

void QVTextRich::reloadData()
{
    // The old children go first, so a shown node that was inserted again has no parent when the
    // loop below tests it. Its pending element keeps it alive meanwhile.
    removeAllChildrenWithCleanup(true);
    m_elementAreas.clear();
    m_currentLineLength = 0;
    float width = 0, height = 0;
    for (auto line = m_pendingLines.rbegin(); line != m_pendingLines.rend(); ++line) {
        float x = 0, lineHeight = 0;
        for (_ccTEXTRICHELEMENT& element : *line) {
            CCNode* node = element.node;
            if (node->getParent()) {
                CCLog("rich text: a node given a parent after its insertion is not shown");
                continue;
            }
            node->setPosition(CCPoint(x, height));
            addChild(node);
            // The box is read after setPosition, so it is where the run stands in the rich text's
            // space.
            m_elementAreas.push_back({node->boundingBox(), element.text});
            x += node->getContentSize().width;
            lineHeight = std::max(lineHeight, node->getContentSize().height);
        }
        width = std::max(width, x);
        height += lineHeight + m_verticalSpacing;
    }
    // This drops the elements' references; the shown nodes live on through the one addChild took.
    m_pendingLines.clear();
    height -= m_verticalSpacing;
    setContentSize(CCSize(width, height));
}

void QVTextRich::removeAllElements()
{
    m_pendingLines.clear();
    m_elementAreas.clear();
    m_currentLineLength = 0;
    removeAllChildrenWithCleanup(true);
}

QVWidgetTouchModel QVTextRich::onTouchBegan(CCTouch*) { return eWidgetTouchTransient; }
void QVTextRich::onTouchMoved(CCTouch*, float) {}
void QVTextRich::onTouchCancelled(CCTouch*, float) {}

void QVTextRich::onTouchEnded(CCTouch* touch, float)
{
    if (!isTouchInside(this, touch)) return;
    // The recorded rectangles are in the rich text's own space, while isTouchInside works in its
    // parent's, so the point is converted separately.
    const CCPoint point = convertToNodeSpace(touch->getLocation());
    for (const _ccTEXTRICHELEMENTRECT& area : m_elementAreas) {
        if (area.rect.containsPoint(point)) {
            // The loop ends right after this call, because a handler may call reloadData, which
            // clears the m_elementAreas being walked.
            executeTextRichClickHandler(this, area.text.empty() ? nullptr : area.text.c_str());
            return;
        }
    }
    executeTextRichClickHandler(this, nullptr);
}

}  // namespace widget
}  // namespace qvframework
