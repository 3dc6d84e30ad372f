/*
 * Reads scene text and scene files through CCBReader and checks the node trees, callbacks,
 * animation and log lines that come out. The fixture registers a recording loader in a default
 * loader library; a test hands that library to a new reader, lets it parse and build, then looks
 * at the root node and at the reader's animation manager. Time passes only when a test steps the
 * director's action manager, and nodes animate only after onEnter on the root. The parse cache,
 * the sub-file loader and the script library are shared by readers, so tests purge or reset them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CCActionManager.h"
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCBAnimationManager.h"
#include "CCBAnimationManagerDelegate.h"
#include "CCBMemberVariableAssigner.h"
#include "CCBReader.h"
#include "CCBSelectorResolver.h"
#include "CCBSequence.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCLayerColor.h"
#include "CCNode.h"
#include "CCNodeLoader.h"
#include "CCNodeLoaderLibrary.h"
#include "CCNodeLoaderListener.h"
#include "CCSceneFilesScript.h"
#include "CCSpriteFrame.h"
#include "CCString.h"
#include "CCTexture2D.h"
#include "GLTestContext.h"
#include "TestDataSearchPath.h"
#include "TestSupport.h"

namespace {

// %g drops trailing zeros, so 400 is written as "400" and -1.25 as "-1.25", which keeps the
// expected lines short.
std::string fmt(float v)
{
    char buf[32];
    snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Writes down every property callback it receives, one line each.
class RecordingLoader : public CCNodeLoader {
public:
    // Follows the create convention: the pool drops the first reference later, so whoever needs
    // the loader longer must hold one of its own.
    static RecordingLoader* loader()
    {
        RecordingLoader* l = new RecordingLoader();
        l->autorelease();
        return l;
    }
    // Kept in the order of arrival and compared as a whole, so a missing, extra or misplaced
    // callback fails the test as well as a wrong value.
    std::vector<std::string> calls;

    // The overrides do not call the base class, so a recorded property is written down but not
    // applied to the node. The value is noted as it arrives, after the reader has converted units.
    void onHandlePropTypePosition(CCNode*, CCNode*, const char* n, const CCPoint& p, CCBReader*) override
    {
        add("position", n, fmt(p.x) + "," + fmt(p.y));
    }
    void onHandlePropTypeSize(CCNode*, CCNode*, const char* n, const CCSize& s, CCBReader*) override
    {
        add("size", n, fmt(s.width) + "," + fmt(s.height));
    }
    void onHandlePropTypePoint(CCNode*, CCNode*, const char* n, const CCPoint& p, CCBReader*) override
    {
        add("point", n, fmt(p.x) + "," + fmt(p.y));
    }
    void onHandlePropTypeScaleLock(CCNode*, CCNode*, const char* n, float x, float y, CCBReader*) override
    {
        add("scale", n, fmt(x) + "," + fmt(y));
    }
    void onHandlePropTypeDegrees(CCNode*, CCNode*, const char* n, float v, CCBReader*) override
    {
        add("degrees", n, fmt(v));
    }
    void onHandlePropTypeFloat(CCNode*, CCNode*, const char* n, float v, CCBReader*) override { add("float", n, fmt(v)); }
    void onHandlePropTypeInteger(CCNode*, CCNode*, const char* n, int v, CCBReader*) override
    {
        add("integer", n, std::to_string(v));
    }
    void onHandlePropTypeIntegerLabeled(CCNode*, CCNode*, const char* n, int v, CCBReader*) override
    {
        add("integerLabeled", n, std::to_string(v));
    }
    void onHandlePropTypeFloatScale(CCNode*, CCNode*, const char* n, float v, CCBReader*) override
    {
        add("floatScale", n, fmt(v));
    }
    void onHandlePropTypeCheck(CCNode*, CCNode*, const char* n, bool v, CCBReader*) override
    {
        add("check", n, v ? "true" : "false");
    }
    void onHandlePropTypeByte(CCNode*, CCNode*, const char* n, unsigned char v, CCBReader*) override
    {
        // to_string has no overload for unsigned char; the value is promoted to int, so 200 is
        // written as digits and not as a character. The colour channels below rely on the same
        // rule.
        add("byte", n, std::to_string(v));
    }
    void onHandlePropTypeColor3(CCNode*, CCNode*, const char* n, const ccColor3B& c, CCBReader*) override
    {
        add("color3", n, std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    void onHandlePropTypeColor4(CCNode*, CCNode*, const char* n, const ccColor4B& c, CCBReader*) override
    {
        add("color4", n,
            std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a));
    }
    void onHandlePropTypeBlendFunc(CCNode*, CCNode*, const char* n, ccBlendFunc b, CCBReader*) override
    {
        add("blendFunc", n, std::to_string(b.src) + "," + std::to_string(b.dst));
    }
    void onHandlePropTypeSpriteFrame(CCNode*, CCNode*, const char* n, CCSpriteFrame* f, CCBReader*) override
    {
        // A picture that cannot be found still reaches the callback, as a null frame, so null is
        // recorded as a result of its own. The size of the frame stands in for its identity.
        add("spriteFrame", n, f ? fmt(f->getRect().size.width) + "x" + fmt(f->getRect().size.height) : "null");
    }
    void onHandlePropTypeTexture(CCNode*, CCNode*, const char* n, CCTexture2D* t, CCBReader*) override
    {
        add("texture", n, t ? std::to_string(t->getPixelsWide()) + "x" + std::to_string(t->getPixelsHigh()) : "null");
    }
    void onHandlePropTypeFontFile(CCNode*, CCNode*, const char* n, const char* v, CCBReader*) override
    {
        add("fontFile", n, v);
    }
    void onHandlePropTypeText(CCNode*, CCNode*, const char* n, const char* v, CCBReader*) override { add("text", n, v); }
    void onHandlePropTypeString(CCNode*, CCNode*, const char* n, const char* v, CCBReader*) override
    {
        add("string", n, v);
    }
    void onHandlePropTypeFontTTF(CCNode*, CCNode*, const char* n, const char* v, CCBReader*) override
    {
        add("fontTTF", n, v);
    }
    void onHandlePropTypeSound(CCNode*, CCNode*, const char* n, const char* v, CCBReader*) override
    {
        add("sound", n, v);
    }
    void onHandlePropTypeCCBFile(CCNode*, CCNode*, const char* n, CCNode* f, CCBReader*) override
    {
        // A nested file arrives as its finished root node; the tag is enough to tell which file it
        // came from.
        add("ccbFile", n, f ? "tag " + std::to_string(f->getTag()) : "null");
    }
    void onHandlePropTypeBlock(CCNode*, CCNode*, const char* n, BlockData* b, CCBReader*) override
    {
        // A name that nobody resolves may show as a missing block or as a block without a handler;
        // both are written as "null".
        add("block", n, b && b->selMenuHandler ? "resolved" : "null");
    }
    void onHandlePropTypeBlockCCControl(CCNode*, CCNode*, const char* n, BlockCCControlData* b, CCBReader*) override
    {
        add("blockControl", n, b ? "events " + std::to_string(b->controlEvents) : "null");
    }

private:
    // One line is type, property name and value with spaces between, for example "size absolute
    // 30,40".
    void add(const char* type, const char* name, const std::string& value)
    {
        calls.push_back(std::string(type) + " " + name + " " + value);
    }
};

// An owner that resolves its callbacks and takes its member variables, as a screen class would.
class Owner : public CCObject, public CCBSelectorResolver, public CCBMemberVariableAssigner {
public:
    void onTap(CCObject*) { ++taps; }
    void onValue(CCObject*, CCControlEvent) {}
    // Returning null is how an unknown name is refused; "onNothing" in the property test takes
    // that path.
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char* name) override
    {
        return std::string(name) == "onTap" ? menu_selector(Owner::onTap) : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char* name) override
    {
        return std::string(name) == "onValue" ? cccontrol_selector(Owner::onValue) : nullptr;
    }
    // Takes any name offered and returns true to claim it, so a test can look up afterwards which
    // nodes arrived. The map holds plain pointers and does not keep the nodes alive.
    bool onAssignCCBMemberVariable(CCObject*, const char* name, CCNode* node) override
    {
        members[name] = node;
        return true;
    }
    std::map<std::string, CCNode*> members;
    int taps = 0;
};

// Notes the names of finished sequences in order. The manager is given the address of a local
// object, so that object has to outlive the last step that can complete a sequence.
class Completions : public CCBAnimationManagerDelegate {
public:
    void completedAnimationSequenceNamed(const char* name) override { names.push_back(name); }
    std::vector<std::string> names;
};

class SceneReaderTest : public GLTest {
    // As a member it is set up before SetUp runs and goes away after TearDown, so it covers the
    // whole test.
    TestDataSearchPath m_data;

protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // Parsed files outlive the reader that parsed them; without the purge a test could get a
        // tree parsed by an earlier one.
        CCBReader::purgeCache();
        library = CCNodeLoaderLibrary::createDefault();
        // Some tests empty the autorelease pool halfway, and the library has to survive that;
        // TearDown gives this reference back.
        library->retain();
        recorder = RecordingLoader::loader();
        library->registerCCNodeLoader("Recorder", recorder);
    }
    void TearDown() override
    {
        library->release();
        GLTest::TearDown();
    }
    // Builds a tree from text with a resolution scale of 2, which the byResolution cases depend
    // on, under the name "test", which log lines are searched for. The reader and its results are
    // autoreleased, so a caller that empties the pool must retain what it still needs.
    CCNode* read(const std::string& text, CCObject* owner = nullptr, CCBReader** keep = nullptr)
    {
        CCBReader* reader = new CCBReader(library);
        reader->autorelease();
        reader->setResolutionScale(2);
        // Handed out before the read, so the caller has the reader even when the read gives null.
        if (keep) *keep = reader;
        return reader->readNodeGraphFromString(text, owner, "test");
    }
    // Steps the director's actions in frames of dt for a total of seconds.
    static void run(float seconds, float dt = 0.05f)
    {
        // The sum of float steps is not exact; the small margin stops it from adding a frame. For
        // 0.3 seconds in frames of 0.05 it makes 6 steps.
        for (float t = 0; t < seconds - 1e-4f; t += dt) CCDirector::sharedDirector()->getActionManager()->update(dt);
    }

    CCNodeLoaderLibrary* library = nullptr;
    RecordingLoader* recorder = nullptr;
};

// A line holds type, name and values, with a trailing unit code where the type has one. The root's
// content size of 400 by 300 is what the child's relative values are worked out from, so it has to
// come before the child.
const char* kEveryProperty = R"(scene 1
node CCNode {
  size contentSize 400 300 0
  node Recorder {
    position absolute 10 20 0
    position fromTopLeft 10 20 1
    position fromTopRight 10 20 2
    position fromBottomRight 10 20 3
    position percent 50 25 4
    size absolute 30 40 0
    size percent 50 10 1
    size less 100 50 2
    point anchor 0.25 0.75
    scale fixed 2 3 0
    scale byResolution 2 3 1
    degrees turn 45.5
    float f -1.25
    integer i -42
    integerLabeled choice 3
    floatScale fixedSize 1.5 0
    floatScale resolutionSize 1.5 1
    check on true
    check off false
    byte alpha 200
    color3 tint 1 2 3
    color4 fill 4 5 6 7
    blendFunc blend 770 771
    spriteFrame picture "" "scenes/spark.png"
    spriteFrame gone "" "scenes/none.png"
    texture sheet "scenes/spark.png"
    fontFile font "fonts/digits.fnt"
    text caption "two\nlines \"quoted\""
    string id "plain"
    fontTTF face "Sans"
    sound click "click.mp3"
    ccbFile badge "scenes/badge.scene"
    block tap "onTap" owner
    block unknown "onNothing" owner
    blockControl changed "onValue" owner 256
  }
}
)";

TEST_F(SceneReaderTest, EveryPropertyTypeReachesItsCallbackConverted)
{
    Owner* owner = new Owner();
    CCNode* root = read(kEveryProperty, owner);
    ASSERT_NE(root, nullptr);
    // In file order. From the top left, 10 20 becomes y = 300 - 20 = 280; 50 and 25 percent of 400
    // by 300 give 200,75; "less 100 50" leaves 300,250. With the scale of 2, byResolution turns 2
    // 3 into 4,6 and 1.5 into 3.
    const std::vector<std::string> expected = {
        "position absolute 10,20",
        "position fromTopLeft 10,280",
        "position fromTopRight 390,280",
        "position fromBottomRight 390,20",
        "position percent 200,75",
        "size absolute 30,40",
        "size percent 200,30",
        "size less 300,250",
        "point anchor 0.25,0.75",
        "scale fixed 2,3",
        "scale byResolution 4,6",
        "degrees turn 45.5",
        "float f -1.25",
        "integer i -42",
        "integerLabeled choice 3",
        "floatScale fixedSize 1.5",
        "floatScale resolutionSize 3",
        "check on true",
        "check off false",
        "byte alpha 200",
        "color3 tint 1,2,3",
        "color4 fill 4,5,6,7",
        "blendFunc blend 770,771",
        "spriteFrame picture 8x8",
        "spriteFrame gone null",
        "texture sheet 8x8",
        "fontFile font fonts/digits.fnt",
        "text caption two\nlines \"quoted\"",
        "string id plain",
        "fontTTF face Sans",
        "sound click click.mp3",
        "ccbFile badge tag 7",
        "block tap resolved",
        "block unknown null",
        "blockControl changed events 256",
    };
    EXPECT_EQ(recorder->calls, expected);
    owner->release();
}

TEST_F(SceneReaderTest, RootCarriesItsAnimationManagerAndMembersReachTheOwner)
{
    Owner* owner = new Owner();
    CCBReader* reader = nullptr;
    // The second sprite offers its variable to the root, a plain CCLayer. The read must still
    // succeed, and the variable must not be needed by anyone.
    CCNode* root = read(R"(scene 1
sequence 3 "show" 1
node CCLayer {
  var owner "panel"
  node CCSprite { var owner "icon" integer tag 5 }
  node CCSprite { var root "unclaimed" }
})",
                        owner, &reader);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getUserObject(), reader->getAnimationManager());
    EXPECT_EQ(reader->getAnimationManager()->getRootNode(), root);
    // The id comes from the declaration, not from the position in the list: this is the only
    // sequence and its id is 3.
    EXPECT_EQ(reader->getAnimationManager()->getSequenceId("show"), 3);
    EXPECT_EQ(owner->members["panel"], root);
    ASSERT_NE(owner->members["icon"], nullptr);
    EXPECT_EQ(owner->members["icon"]->getTag(), 5);
    owner->release();
}

TEST_F(SceneReaderTest, ScriptControlledReadsRecordRootOutletsAndCallbacks)
{
    // The reader is made here and not by read(), because script control has to be switched on
    // before the parse starts.
    CCBReader* reader = new CCBReader(library);
    reader->autorelease();
    reader->setScriptControlled(true);
    CCNode* root = reader->readNodeGraphFromString(R"(scene 1
node CCNode {
  node CCMenu { node CCMenuItemImage { var root "okItem" block block "onOk" root } }
})");
    ASSERT_NE(root, nullptr);
    CCBAnimationManager* manager = reader->getAnimationManager();
    ASSERT_EQ(manager->getDocumentOutletNames()->count(), 1u);
    EXPECT_STREQ(static_cast<CCString*>(manager->getDocumentOutletNames()->objectAtIndex(0))->getCString(), "okItem");
    ASSERT_EQ(manager->getDocumentCallbackNames()->count(), 1u);
    EXPECT_STREQ(static_cast<CCString*>(manager->getDocumentCallbackNames()->objectAtIndex(0))->getCString(), "onOk");
    // Names and nodes are parallel lists: entry 0 of one belongs to entry 0 of the other. Both
    // lead to the same node here because the one menu item carries the outlet and the callback.
    EXPECT_EQ(manager->getDocumentCallbackNodes()->objectAtIndex(0), manager->getDocumentOutletNodes()->objectAtIndex(0));
}

TEST_F(SceneReaderTest, NodeLoaderListenersHearTheirNodeAndTheRoot)
{
    struct Listener : CCNodeLoaderListener {
        void onNodeLoaded(CCNode* node, CCNodeLoader*) override { loaded.push_back(node); }
        std::vector<CCNode*> loaded;
    } listener;
    CCBReader* reader = new CCBReader(library, nullptr, nullptr, &listener);
    reader->autorelease();
    CCNode* root = reader->readNodeGraphFromString("scene 1 node CCNode { node CCNode { } }");
    ASSERT_NE(root, nullptr);
    // The listener given to the reader hears about the root alone; the inner CCNode must not show
    // up in its list.
    EXPECT_EQ(listener.loaded, std::vector<CCNode*>{root});
}

TEST_F(SceneReaderTest, NestedFilesAreReadOnTheirOwnWithTheirOwnManagers)
{
    CCBReader* reader = new CCBReader(library);
    reader->autorelease();
    // The outer file has children tagged 1 and 2, and each contains a nested root tagged 7. The
    // checks below make sure that the two inclusions share neither nodes nor animation managers.
    CCNode* root = reader->readNodeGraphFromFile("scenes/outer.scene");
    ASSERT_NE(root, nullptr);
    CCNode* first = root->getChildByTag(1)->getChildByTag(7);
    CCNode* second = root->getChildByTag(2)->getChildByTag(7);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    CCBAnimationManager* inner = dynamic_cast<CCBAnimationManager*>(first->getUserObject());
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(inner, second->getUserObject());
    EXPECT_NE(inner, reader->getAnimationManager());
    // The nested file's auto-play sequence runs once the tree is on stage.
    EXPECT_STREQ(inner->getRunningSequenceName(), "pulse");
    // Running actions stay paused until their node has entered the stage, so stepping time before
    // this call would not move anything.
    root->onEnter();
    run(0.6f);
    EXPECT_STREQ(inner->getLastCompletedSequenceName(), "pulse");
    EXPECT_NEAR(first->getScaleX(), 2.f, 0.01f);
    root->onExit();
}

// A nested file that includes itself or cannot be read is logged under its own name, while the
// outer root is still returned.
TEST_F(SceneReaderTest, NestedFileFaultsLeaveTheOuterFileStanding)
{
    struct Case {
        const char* file;
        const char* log;
    } cases[] = {
        {"scenes/loop_a.scene", "scenes/loop_a.scene': includes itself"},
        {"scenes/missing_inner.scene", "scenes/not_there.scene': cannot be read"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that a line from the one before cannot satisfy the
        // check.
        LogCapture log;
        CCBReader* reader = new CCBReader(library);
        reader->autorelease();
        EXPECT_NE(reader->readNodeGraphFromFile(c.file), nullptr) << c.file;
        EXPECT_TRUE(log.contains(c.log)) << c.file;
    }
}

// The sub-file loader is a plain function pointer with no room for context, so the replacement
// leaves its results in these globals for the test to read.
CCNode* s_replacement = nullptr;
std::string s_asked;
CCNode* replacementLoader(const char* file, CCBReader*)
{
    s_asked = file;
    s_replacement = CCNode::create();
    s_replacement->setTag(99);
    return s_replacement;
}

TEST_F(SceneReaderTest, ReplacedSubFileLoaderReadsNestedFiles)
{
    CCBReader::setSubFileLoader(&replacementLoader);
    CCNode* root = read("scene 1 node CCNode { ccbFile ccbFile \"scenes/badge.scene\" }");
    // Reset before the first assertion that can leave the test, or a failure would keep the
    // replacement installed for later tests. Null brings back the built-in readSubFile, as the
    // last check shows.
    CCBReader::setSubFileLoader(nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(s_asked, "scenes/badge.scene");
    EXPECT_EQ(root->getChildByTag(99), s_replacement);
    EXPECT_EQ(CCBReader::getSubFileLoader(), &CCBReader::readSubFile);
}

// The order of choice is the library passed in, then the installed script library, then some other
// one. The first check has to come before setScriptLibrary to see the last case.
TEST_F(SceneReaderTest, ScriptReadersUseTheInstalledScriptLibrary)
{
    EXPECT_NE(ccscript::createReader(nullptr, nullptr)->getNodeLoaderLibrary(), library);
    CCBReader::setScriptLibrary(library);
    EXPECT_EQ(ccscript::createReader(nullptr, nullptr)->getNodeLoaderLibrary(), library);
    CCNodeLoaderLibrary* other = CCNodeLoaderLibrary::create();
    EXPECT_EQ(ccscript::createReader(nullptr, other)->getNodeLoaderLibrary(), other);
    // The setting is static and would otherwise carry this test's library into the next test.
    CCBReader::setScriptLibrary(nullptr);
    EXPECT_EQ(CCBReader::getScriptLibrary(), nullptr);
}

TEST_F(SceneReaderTest, ParsedFilesStayCachedUntilTheCacheIsPurged)
{
    const std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + "cached.scene";
    auto write = [&](int tag) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the next read.
        std::ofstream(path) << "scene 1 node CCNode { integer tag " << tag << " }";
    };
    auto readTag = [&]() {
        CCBReader* reader = new CCBReader(library);
        reader->autorelease();
        CCNode* node = reader->readNodeGraphFromFile(path.c_str());
        // -100 marks a failed read and cannot be mistaken for the tags 1 and 2 written here.
        return node ? node->getTag() : -100;
    };
    write(1);
    EXPECT_EQ(readTag(), 1);
    write(2);
    // The file now says 2, but the parsed copy is found by its path and the change on disk goes
    // unnoticed until the purge.
    EXPECT_EQ(readTag(), 1);
    CCBReader::purgeCache();
    EXPECT_EQ(readTag(), 2);
    std::remove(path.c_str());
}

// Intro lasts 1 second, starts by itself and chains to sequence 1, idle, which lasts 0.5. A key
// gives time, easing and value; "in" also takes a rate before the value. Idle animates rotation
// only, so position, opacity and visibility show whether the file's own values come back after
// intro.
const char* kTimelines = R"(scene 1
sequence 0 "intro" 1 chain 1 autoplay
sequence 1 "idle" 0.5
node CCNode {
  node CCLayerColor {
    integer tag 1
    position position 0 0 0
    byte opacity 255
    anim 0 position {
      key 0 in 2 0 0
      key 1 linear 100 50
    }
    anim 0 opacity {
      key 0 linear 0
      key 1 linear 200
    }
    anim 0 visible {
      key 0.5 instant false
    }
    anim 1 rotation {
      key 0 linear 0
      key 0.5 linear 90
    }
  }
}
)";

TEST_F(SceneReaderTest, SequencesPlayKeyframesCompleteNotifyAndChain)
{
    CCBReader* reader = nullptr;
    CCNode* root = read(kTimelines, nullptr, &reader);
    ASSERT_NE(root, nullptr);
    CCBAnimationManager* manager = reader->getAnimationManager();
    Completions completions;
    manager->setDelegate(&completions);
    CCLayerColor* layer = static_cast<CCLayerColor*>(root->getChildByTag(1));
    root->onEnter();

    // Eleven frames of 0.05, of which the first only starts the clock, so 0.5 seconds have played:
    // x is 100 * 0.5 * 0.5 = 25 and opacity 200 * 0.5 = 100. A full 0.55 would give x = 30.25,
    // outside the tolerance.
    run(0.55f);
    // Eased in at rate 2: a quarter of the way at half time.
    EXPECT_NEAR(layer->getPositionX(), 25.f, 4.f);
    EXPECT_NEAR(layer->getOpacity(), 100, 12);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_STREQ(manager->getRunningSequenceName(), "intro");
    EXPECT_TRUE(completions.names.empty());

    // Now 1.15 seconds in total: past the end of intro, but well short of the end of idle, so
    // exactly one completion is expected.
    run(0.6f);
    EXPECT_EQ(completions.names, std::vector<std::string>{"intro"});
    EXPECT_STREQ(manager->getLastCompletedSequenceName(), "intro");
    // The chained sequence runs: what it does not animate is back at the file's values.
    EXPECT_STREQ(manager->getRunningSequenceName(), "idle");
    EXPECT_EQ(layer->getPositionX(), 0.f);
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_TRUE(layer->isVisible());

    run(0.6f);
    EXPECT_EQ(completions.names, (std::vector<std::string>{"intro", "idle"}));
    EXPECT_NEAR(layer->getRotation(), 90.f, 0.01f);
    // Idle has no chain, so nothing follows it and the running name is empty, not null.
    EXPECT_STREQ(manager->getRunningSequenceName(), "");
    root->onExit();
}

TEST_F(SceneReaderTest, ARunningSequenceGivesWayToTheNextAndUnknownNamesAreLogged)
{
    CCBReader* reader = nullptr;
    CCNode* root = read(kTimelines, nullptr, &reader);
    ASSERT_NE(root, nullptr);
    CCBAnimationManager* manager = reader->getAnimationManager();
    Completions completions;
    manager->setDelegate(&completions);
    root->onEnter();
    run(0.3f);
    // Intro is cut off after 0.3 seconds. The tween of 0.2 and the 0.5 of idle fit into the 0.8
    // seconds run below; intro must neither report completion nor start its chain.
    manager->runAnimationsForSequenceNamedTweenDuration("idle", 0.2f);
    EXPECT_STREQ(manager->getRunningSequenceName(), "idle");
    run(0.8f);
    EXPECT_EQ(completions.names, std::vector<std::string>{"idle"});
    LogCapture log;
    manager->runAnimationsForSequenceNamed("nope");
    EXPECT_TRUE(log.contains("no sequence named 'nope'"));
    root->onExit();
}

TEST_F(SceneReaderTest, ANodeTakenOutOfTheTreeIsStillSafeToAnimate)
{
    CCBReader* reader = nullptr;
    CCNode* root = read(kTimelines, nullptr, &reader);
    ASSERT_NE(root, nullptr);
    CCBAnimationManager* manager = reader->getAnimationManager();
    CCNode* layer = root->getChildByTag(1);
    // The pool is emptied two lines down, which would take the tree with it if the test held no
    // reference.
    root->retain();
    root->removeChild(layer, true);
    // Replacing the pool drops the autoreleased references at once. The layer is out of the tree
    // by then and is still read below, so the test depends on the animation manager, the root's
    // user object, holding on to the nodes it animates.
    CCPoolManager::sharedPoolManager()->pop();
    CCPoolManager::sharedPoolManager()->push();
    root->onEnter();
    manager->runAnimationsForSequenceNamed("idle");
    run(0.6f);
    EXPECT_STREQ(manager->getLastCompletedSequenceName(), "idle");
    // The layer was removed before onEnter, so its rotation stays at 0 instead of reaching 90, yet
    // the sequence itself still completes.
    EXPECT_NEAR(layer->getRotation(), 0.f, 0.01f) << "a node off stage does not move";
    root->onExit();
    root->release();
}

// The text is a std::string and not a plain pointer because one case has a zero character in the
// middle.
struct Malformed {
    const char* name;
    std::string text;
    const char* log;
};

// Gives text that is well formed apart from its depth, so the depth limit is the only reason to
// refuse it.
std::string deeplyNested(int depth)
{
    std::string text = "scene 1\n";
    for (int i = 0; i < depth; ++i) text += "node CCNode {\n";
    for (int i = 0; i < depth; ++i) text += "}\n";
    return text;
}

TEST_F(SceneReaderTest, MalformedFilesGiveNullAndOneClearLogLine)
{
    const Malformed cases[] = {
        {"empty", "", "line 1: expected 'scene'"},
        {"other version", "scene 2 node CCNode {}", "version 2 is not supported"},
        {"no root", "scene 1", "expected 'node'"},
        {"unclosed node", "scene 1\nnode CCNode {\n  integer tag 1\n", "line 4: missing '}'"},
        {"unterminated text", "scene 1\nnode CCNode { string s \"abc\n}", "line 2: unterminated text"},
        {"unknown escape", "scene 1 node CCNode { string s \"\\q\" }", "unknown escape"},
        {"unknown property type", "scene 1\nnode CCNode {\n  colour c 1 2 3\n}", "line 3: unknown property type 'colour'"},
        {"not a number", "scene 1 node CCNode { float f one }", "'one' is not a number"},
        {"infinite number", "scene 1 node CCNode { float f inf }", "'inf' is not a number"},
        {"byte too big", "scene 1 node CCNode { byte b 256 }", "'256' is out of range"},
        {"not a check", "scene 1 node CCNode { check c yes }", "'yes' is not true or false"},
        {"missing value", "scene 1 node CCNode { color3 c 1 2 }", "expected an integer"},
        {"bad target", "scene 1 node CCNode { var someone \"x\" }", "target 'someone' is not none, root or owner"},
        {"unknown class", "scene 1\nnode CCNode {\n  node CCWidgetThing { }\n}", "line 3: no loader for class 'CCWidgetThing'"},
        {"bad unit", "scene 1\nnode CCNode {\n position position 1 1 9\n}", "line 3: property 'position' has unit type 9"},
        {"undeclared timeline", "scene 1 node CCNode { anim 4 position { key 0 linear 1 1 } }",
         "timeline of undeclared sequence 4"},
        {"keyframes out of order",
         "scene 1 sequence 0 \"a\" 1 node CCNode { anim 0 rotation { key 1 linear 0 key 0.5 linear 1 } }",
         "keyframes must come in time order"},
        {"unknown easing", "scene 1 sequence 0 \"a\" 1 node CCNode { anim 0 rotation { key 0 wobble 0 } }",
         "unknown easing 'wobble'"},
        {"not animatable", "scene 1 sequence 0 \"a\" 1 node CCNode { anim 0 tag { key 0 linear 0 } }",
         "property 'tag' cannot be animated"},
        {"empty timeline", "scene 1 sequence 0 \"a\" 1 node CCNode { anim 0 rotation { } }",
         "a timeline needs a keyframe"},
        {"bad chain", "scene 1 sequence 0 \"a\" 1 chain 5 node CCNode { }", "chains to undeclared sequence 5"},
        {"sequence twice", "scene 1 sequence 0 \"a\" 1 sequence 0 \"b\" 1 node CCNode { }", "declared twice"},
        {"negative duration", "scene 1 sequence 0 \"a\" -1 node CCNode { }", "less than 0 seconds"},
        {"text after root", "scene 1 node CCNode { } node CCNode { }", "text after the root node"},
        {"nested too deeply", deeplyNested(80), "nested too deeply"},
        {"control character", std::string("scene 1\n\0node CCNode { }", 24), "line 2: unexpected control character 0"},
        {"particles without a list", "scene 1 node CCParticleSystemQuad { }", "made no node"},
    };
    for (const Malformed& c : cases) {
        LogCapture log;
        CCBReader* reader = nullptr;
        EXPECT_EQ(read(c.text, nullptr, &reader), nullptr) << c.name;
        // When the expected words are missing, the last captured line is printed to show what was
        // logged instead.
        EXPECT_TRUE(log.contains(c.log)) << c.name << ": " << (log.lines().empty() ? "" : log.lines().back());
        EXPECT_TRUE(log.contains("scene file 'test'")) << c.name;
        // A failed read still leaves the reader with an animation manager, but one without a root
        // node, so no half-built tree can be reached through it.
        ASSERT_NE(reader->getAnimationManager(), nullptr) << c.name;
        EXPECT_EQ(reader->getAnimationManager()->getRootNode(), nullptr) << c.name;
    }
}

// Cuts the timeline text after each possible number of characters, starting with none. A cut may
// still give a tree, as when only the final line break is lost; if it gives null, the log has to
// name the file.
TEST_F(SceneReaderTest, EveryTruncationOfAFileIsRefusedOrReadWithoutHarm)
{
    const std::string text = kTimelines;
    for (size_t length = 0; length < text.size(); ++length) {
        LogCapture log;
        CCNode* root = read(text.substr(0, length));
        if (!root) {
            EXPECT_TRUE(log.contains("scene file 'test'")) << length;
        }
        // Frees the reader and tree of this cut before the next one, so that they do not pile up
        // over hundreds of rounds. The library survives because the fixture retains it.
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::sharedPoolManager()->push();
    }
}

// Null and an empty name count as the same mistake and are told apart from a file that cannot be
// read. In these cases the reader still has an animation manager to ask.
TEST_F(SceneReaderTest, MissingFilesAndNamesAreLogged)
{
    struct Case {
        const char* file;
        const char* log;
    } cases[] = {
        {nullptr, "no file name given"},
        {"", "no file name given"},
        {"scenes/absent.scene", "scenes/absent.scene': cannot be read"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        CCBReader* reader = new CCBReader(library);
        reader->autorelease();
        EXPECT_EQ(reader->readNodeGraphFromFile(c.file), nullptr);
        EXPECT_TRUE(log.contains(c.log)) << c.log;
        EXPECT_NE(reader->getAnimationManager(), nullptr);
    }
}

}  // namespace
