/*
 * Parses scene text with the default loader library and checks that the nodes it builds carry the
 * values written in the text. The fixture's reader helper turns a string into a node tree, and the
 * tests then find children by tag, cast them to the expected class and read values back through
 * their getters. Log output is captured around the parsing, since a property the loader does not
 * know shows up there and not as a failed read.
 */
#include <gtest/gtest.h>

#include <string>

#include "CCBReader.h"
#include "CCClippingNode.h"
#include "CCControlButton.h"
#include "CCControlSlider.h"
#include "CCEditBox.h"
#include "CCLabelTTF.h"
#include "CCLayerColor.h"
#include "CCMenu.h"
#include "CCMenuItemImage.h"
#include "CCNodeLoaderLibrary.h"
#include "CCParticleSystemQuad.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "GLTestContext.h"
#include "TestDataSearchPath.h"
#include "TestSupport.h"

namespace {

// The search path helper is a member, so it is built before the test body runs and goes away with
// the fixture. The scenes name images and particle files by relative path.
class StockLoadersTest : public GLTest {
    TestDataSearchPath m_data;

protected:
    // The reader is handed to the autorelease pool, and the tests use the returned tree without
    // retaining it. A test must therefore finish with the nodes before the pool is drained.
    CCNode* read(const char* text)
    {
        CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::createDefault());
        reader->autorelease();
        return reader->readNodeGraphFromString(text);
    }
};

// A property line is a type word, a property name and its values. The integer tags are the handles
// by which the test finds the nodes, so they must stay in step with the lookups below. The
// slider's range stands before its value because a slider clamps its value to the range it has at
// that moment: 15 needs the maximum of 20 to be in place.
const char* kStockScene = R"(scene 1
node CCLayerColor {
  size contentSize 320 240 0
  color3 color 10 20 30
  byte opacity 128
  node CCSprite {
    integer tag 1
    spriteFrame displayFrame "" "scenes/spark.png"
    check flipX true
    color3 color 255 0 0
    byte opacity 100
  }
  node CCLabelTTF {
    integer tag 2
    text string "Hello"
    floatScale fontSize 18 0
    integerLabeled horizontalAlignment 1
  }
  node CCControlButton {
    integer tag 3
    string titleNormal "Buy"
    string titleHighlighted "Buying"
    color3 titleColorNormal 0 255 0
    size preferedSize 120 40 0
    integer touchPriority -7
    check zoomOnTouchDown false
    sound sound "click.mp3"
  }
  node CCControlSlider {
    integer tag 4
    spriteFrame backgroundSprite "" "scenes/spark.png"
    spriteFrame progressSprite "" "scenes/spark.png"
    spriteFrame thumbSprite "" "scenes/spark.png"
    float minimumValue 10
    float maximumValue 20
    float value 15
  }
  node CCEditBox {
    integer tag 5
    size preferedSize 150 32 0
    string placeHolder "name"
    string text "Ann"
    integer maxLength 8
    check passwordMode true
    color3 fontColor 1 2 3
  }
  node CCScale9Sprite {
    integer tag 6
    spriteFrame spriteFrame "" "scenes/spark.png"
    float insetLeft 2
    size preferedSize 40 30 0
    blendFunc blendFunc 1 771
  }
  node CCMenu {
    integer tag 7
    node CCMenuItemImage {
      integer tag 8
      spriteFrame normalSpriteFrame "" "scenes/spark.png"
      check isEnabled false
    }
  }
  node CCClippingNode {
    integer tag 9
    float alphaThreshold 0.5
    check inverted true
    spriteFrame mask "" "scenes/spark.png"
  }
  node CCSpriteBatchNode {
    integer tag 10
    texture texture "scenes/spark.png"
  }
  node CCParticleSystemQuad {
    integer tag 11
    string plistFile "particles/file_texture.plist"
  }
}
)";

TEST_F(StockLoadersTest, StockClassesTakeTheirOwnProperties)
{
    // The capture has to exist before the scene is read, or messages logged while parsing would be
    // missed.
    LogCapture log;
    CCNode* root = read(kStockScene);
    ASSERT_NE(root, nullptr);
    // The loader logs the word "unexpected" for a property it does not know, as the last test
    // shows. This also covers properties with no getter check below, such as insetLeft, blendFunc
    // and sound; the offending log line is printed on failure.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("unexpected"), std::string::npos) << line;

    // The cast proves which class the loader created, not just that some node exists. Of the color
    // 10 20 30, the green part, 20, is compared.
    CCLayerColor* layer = dynamic_cast<CCLayerColor*>(root);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor().g, 20);
    EXPECT_EQ(layer->getOpacity(), 128);

    CCSprite* sprite = dynamic_cast<CCSprite*>(root->getChildByTag(1));
    ASSERT_NE(sprite, nullptr);
    // The scene gives this sprite no size, so a width of 8 can only come from the image, which
    // shows that the frame was really loaded.
    EXPECT_EQ(sprite->getContentSize().width, 8.f);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_EQ(sprite->getOpacity(), 100);

    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(root->getChildByTag(2));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "Hello");
    EXPECT_EQ(label->getFontSize(), 18.f);

    CCControlButton* button = dynamic_cast<CCControlButton*>(root->getChildByTag(3));
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->getTitleForState(kCCControlStateNormal), "Buy");
    EXPECT_STREQ(button->getTitleForState(kCCControlStateHighlighted), "Buying");
    EXPECT_EQ(button->getPreferredSize().width, 120.f);
    EXPECT_EQ(button->getTouchPriority(), -7);
    EXPECT_FALSE(button->getZoomOnTouchDown());

    CCControlSlider* slider = dynamic_cast<CCControlSlider*>(root->getChildByTag(4));
    ASSERT_NE(slider, nullptr);
    EXPECT_NE(slider->getThumbSprite(), nullptr);
    EXPECT_EQ(slider->getMinimumValue(), 10.f);
    EXPECT_EQ(slider->getMaximumValue(), 20.f);
    EXPECT_EQ(slider->getValue(), 15.f);

    CCEditBox* box = dynamic_cast<CCEditBox*>(root->getChildByTag(5));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->getText(), "Ann");
    EXPECT_STREQ(box->getPlaceHolder(), "name");
    EXPECT_EQ(box->getMaxLength(), 8);
    EXPECT_TRUE(box->isPasswordMode());
    // The edit box takes its content size from preferedSize, here 150 x 32.
    EXPECT_EQ(box->getContentSize().width, 150.f);

    CCScale9Sprite* nine = dynamic_cast<CCScale9Sprite*>(root->getChildByTag(6));
    ASSERT_NE(nine, nullptr);
    // The preferred width of 40 must win over the size of the sprite frame.
    EXPECT_EQ(nine->getContentSize().width, 40.f);

    // The item is a child of the menu, not of the root, so it takes two lookups: tag 7 and then
    // tag 8.
    CCMenuItemImage* item = dynamic_cast<CCMenuItemImage*>(root->getChildByTag(7)->getChildByTag(8));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_NE(item->getNormalImage(), nullptr);

    CCClippingNode* clip = dynamic_cast<CCClippingNode*>(root->getChildByTag(9));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getAlphaThreshold(), 0.5f);
    EXPECT_TRUE(clip->isInverted());
    // The mask frame becomes a sprite used as the stencil, so it is reached through getStencil and
    // not through a child tag.
    EXPECT_NE(dynamic_cast<CCSprite*>(clip->getStencil()), nullptr);

    CCSpriteBatchNode* batch = dynamic_cast<CCSpriteBatchNode*>(root->getChildByTag(10));
    ASSERT_NE(batch, nullptr);
    EXPECT_NE(batch->getTexture(), nullptr);

    EXPECT_NE(dynamic_cast<CCParticleSystemQuad*>(root->getChildByTag(11)), nullptr);
}

TEST_F(StockLoadersTest, UnknownPropertyNamesAreLoggedAndSkipped)
{
    // The unknown property stands before the tag on purpose of order: its value 2 must be consumed
    // as well, or the parser would lose its place and the tag 4 would not arrive. The one-line
    // scene also shows that line breaks are not needed between properties.
    LogCapture log;
    CCNode* root = read("scene 1 node CCSprite { float sparkle 2 integer tag 4 }");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.contains("unexpected float property 'sparkle'"));
    EXPECT_EQ(root->getTag(), 4);
}

}  // namespace
