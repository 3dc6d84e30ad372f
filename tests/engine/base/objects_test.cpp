/*
 * Checks the reference counting that the engine's objects rely on, the pool that releases them
 * later, and the containers and boxed values built on them. There is no fixture: a test pops the
 * autorelease pool itself at the moment deferred releases should happen, and often once more at
 * its end to clear what create() left there.
 */
#include <gtest/gtest.h>

#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDictionary.h"
#include "CCNumber.h"
#include "CCSet.h"
#include "CCString.h"

namespace {

// Counts destructions so a test can see exactly when an object dies.
struct Probe : CCObject {
    // The counter is owned by the test and must outlive the probe, whose destructor writes through
    // this pointer.
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(ObjectTest, AutoreleasedObjectLivesUntilThePoolDrains)
{
    int deaths = 0;
    Probe* p = new Probe(&deaths);
    p->autorelease();
    // The count goes from 1 to 2; the pool later takes back one, so the probe survives the drain
    // with the single reference released below.
    p->retain();
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(p->retainCount(), 1u);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(ObjectTest, IdsAreUniqueAndScriptSlotStartsEmpty)
{
    CCObject a, b;
    EXPECT_NE(a.m_uID, b.m_uID);
    EXPECT_EQ(a.m_nLuaID, 0);
}

TEST(ObjectTest, DestructorThatAutoreleasesDuringDrainIsSafe)
{
    // An object whose destructor autoreleases another must not corrupt the pool being drained.
    struct Chained : CCObject {
        ~Chained() override { (new CCObject())->autorelease(); }
    };
    (new Chained())->autorelease();
    CCPoolManager::sharedPoolManager()->pop();
    // The object made by the destructor must land in a pool that is still there after the drain,
    // where it waits for the next pop.
    EXPECT_EQ(CCPoolManager::sharedPoolManager()->getCurrentPool()->count(), 1u);
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(CCPoolManager::sharedPoolManager()->getCurrentPool()->count(), 0u);
}

TEST(ArrayTest, RetainsElementsAndReleasesOnRemoval)
{
    int deaths = 0;
    CCArray* array = new CCArray();
    Probe* p = new Probe(&deaths);
    array->addObject(p);
    // Gives up the test's own reference, so the array alone keeps the probe alive.
    p->release();
    EXPECT_EQ(deaths, 0);
    // Inserting at the front moves the probe from index 0 to 1, which is the index removed below.
    array->insertObject(CCString::create("x"), 0);
    EXPECT_EQ(array->indexOfObject(p), 1u);
    array->removeObjectAtIndex(1);
    EXPECT_EQ(deaths, 1);
    array->release();
    CCPoolManager::sharedPoolManager()->pop();
}

TEST(DictionaryTest, KeepsInsertionOrderAndReplacesValues)
{
    CCDictionary* d = CCDictionary::create();
    d->setObject(CCString::create("1"), "b");
    d->setObject(CCString::create("2"), "a");
    d->setObject(CCString::create("3"), "b");
    ASSERT_EQ(d->count(), 2u);
    // Replacing the value of "b" keeps its first place instead of moving it behind "a".
    EXPECT_EQ(d->elements()[0].strKey, "b");
    EXPECT_STREQ(d->valueForKey("b")->getCString(), "3");
    // valueForKey gives an empty string for a missing key, so its result can be used without a
    // null check; objectForKey gives null.
    EXPECT_STREQ(d->valueForKey("missing")->getCString(), "");
    d->removeObjectForKey("b");
    EXPECT_EQ(d->objectForKey("b"), nullptr);
    EXPECT_STREQ(d->valueForKey("a")->getCString(), "2");
    CCPoolManager::sharedPoolManager()->pop();
}

TEST(BoxedValueTest, TextConversions)
{
    struct Case {
        const char* text;
        int i;
        float f;
        bool b;
    };
    // The conversions differ on the same text: "-3.5" cuts to -3 as an integer, and "true" is true
    // as a bool but 0 as a number.
    const Case cases[] = {
        {"42", 42, 42.f, true}, {"-3.5", -3, -3.5f, true}, {"0", 0, 0.f, false},
        {"true", 0, 0.f, true}, {"", 0, 0.f, false},       {"abc", 0, 0.f, false},
    };
    for (const Case& c : cases) {
        CCString s(c.text);
        EXPECT_EQ(s.intValue(), c.i) << c.text;
        EXPECT_FLOAT_EQ(s.floatValue(), c.f) << c.text;
        EXPECT_EQ(s.boolValue(), c.b) << c.text;
    }
}

TEST(SetTest, KeepsInsertionOrderWithoutDuplicates)
{
    CCSet* set = CCSet::create();
    CCInteger* a = CCInteger::create(1);
    CCInteger* b = CCInteger::create(2);
    set->addObject(b);
    set->addObject(a);
    set->addObject(b);
    ASSERT_EQ(set->count(), 2u);
    // Adding b again neither counts twice nor moves it from the front.
    EXPECT_EQ(*set->begin(), b);
    set->removeObject(b);
    EXPECT_EQ(set->anyObject(), a);
    CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
