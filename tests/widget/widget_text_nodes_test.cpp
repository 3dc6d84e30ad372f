#include <gtest/gtest.h>

#include "CCNode.h"
#include "TestSupport.h"
#include "WindowTestFixture.h"
#include "widget/QVTextArea.h"
#include "widget/QVTextRich.h"

using namespace qvframework::widget;

namespace {

class TextNodesTest : public WindowTest {};

CCNode* box(float width, float height)
{
    CCNode* node = CCNode::create();
    node->setContentSize(CCSize(width, height));
    return node;
}

// Every line of a text area ends inside its width, for one- and multi-byte words alike.
TEST_F(TextNodesTest, TextAreaLinesStayInsideItsWidth)
{
    const char* texts[] = {
        "a text much longer than one hundred points",
        "\xD0\x96\xD0\x96\xD0\x96\xD0\x96 \xD0\x96\xD0\x96\xD0\x96\xD0\x96 \xD0\x96\xD0\x96\xD0\x96\xD0\x96",
    };
    QVTextArea* area = QVTextArea::create(CCSize(100, 200));
    ASSERT_NE(area, nullptr);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        area->setString(text);
        const CCTextLayout layout = area->getLayout();
        EXPECT_GT(layout.getLines().size(), 1u);
        for (const CCTextLayout::Line& line : layout.getLines()) EXPECT_LE(line.x + line.width, 100);
    }
}

// Nodes the rich text cannot adopt as children are refused, not added twice or into a cycle.
TEST_F(TextNodesTest, RichTextRefusesNodesItCannotShow)
{
    QVTextRich* rich = QVTextRich::create();
    window->addChild(rich);
    CCNode* parented = box(10, 10);
    window->addChild(parented);
    CCNode* twice = box(10, 10);
    LogCapture log;
    rich->insertElement(parented, 1, nullptr);
    rich->insertElement(rich, 1, nullptr);
    rich->insertElement(scene, 1, nullptr);
    rich->insertElement(twice, 1, nullptr);
    rich->insertElement(twice, 1, nullptr);
    rich->insertElement(static_cast<CCNode*>(nullptr), 1, nullptr);
    rich->reloadData();
    EXPECT_EQ(rich->getChildrenCount(), 1u);
    EXPECT_EQ(twice->getParent(), rich);
    EXPECT_EQ(parented->getParent(), window);
    EXPECT_TRUE(log.contains("rich text")) << log.joined();

    rich->insertElement(twice, 1, nullptr);
    rich->reloadData();
    EXPECT_EQ(twice->getParent(), rich) << "a node shown now may be inserted again for the next reload";

    CCNode* later = box(10, 10);
    rich->insertElement(later, 1, nullptr);
    window->addChild(later);
    rich->reloadData();
    EXPECT_EQ(rich->getChildrenCount(), 0u) << "a node given a parent before the reload stays where it is";
    EXPECT_EQ(later->getParent(), window);
}

}  // namespace
