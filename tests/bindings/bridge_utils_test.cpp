/*
 * Checks the helpers that turn separated text and arrays of boxed numbers into plain C++ arrays,
 * first by direct calls and then from a script. Text is cut into items at "|" and an item into
 * numbers at ",". The arrays come back as bare pointers without a length, so the caller has to
 * know the count from its input and free the memory itself. The direct tests do that through a
 * smart pointer, the script test by fetching the pointers from the Lua stack.
 */
#include <box2d/b2_math.h>

#include <memory>
#include <string>
#include <vector>

#include "BindingTestFixture.h"
#include "CCArray.h"
#include "CCGeometry.h"
#include "CCNumber.h"
#include "CCString.h"
#include "bindings/BridgeUtils.h"
#include "ccTypes.h"

namespace {

// Takes over an array made with new[], so it is freed with delete[] even when an ASSERT leaves the
// test early. Null is accepted and stays null.
template <class T>
std::unique_ptr<T[]> owned(T* array)
{
    return std::unique_ptr<T[]>(array);
}

TEST(BridgeUtilsSplit, PiecesBetweenSeparators)
{
    using Pieces = std::vector<std::string>;
    // The number of pieces is the number of separators plus one, empty pieces included, so "a||b"
    // gives three. An empty separator cuts nothing.
    const struct {
        const char* text;
        const char* separator;
        Pieces expected;
    } cases[] = {
        {"a||b", "|", {"a", "", "b"}},
        {"a", "|", {"a"}},
        {"", "|", {""}},
        {"1,2|", "|", {"1,2", ""}},
        {"|x", "|", {"", "x"}},
        {"a--b--", "--", {"a", "b", ""}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, BridgeUtils::split(c.text, c.separator)) << c.text;
}

TEST(BridgeUtilsArrays, PointsAndVectorsFromXyItems)
{
    auto points = owned(BridgeUtils::arrPoint("1,2|3.5,4"));
    ASSERT_TRUE(points);
    EXPECT_EQ(CCPoint(1, 2), points[0]);
    EXPECT_EQ(CCPoint(3.5f, 4), points[1]);

    // Short items keep zeros, whatever the element type.
    auto vectors = owned(BridgeUtils::arrb2Vec2("-1.5,2e1|3|1,2|"));
    ASSERT_TRUE(vectors);
    // The item "3" has one number and gives (0, 0), not (3, 0). The closing "|" adds a fourth,
    // empty item, which is zero as well.
    const float expected[][2] = {{-1.5f, 20.0f}, {0, 0}, {1, 2}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i][0], vectors[i].x) << i;
        EXPECT_EQ(expected[i][1], vectors[i].y) << i;
    }
    // A part that is not a number reads as 0 without spoiling its neighbour, and blanks or a plus
    // sign are accepted.
    auto odd = owned(BridgeUtils::arrPoint("x,7| 2 ,+3"));
    EXPECT_EQ(CCPoint(0, 7), odd[0]);
    EXPECT_EQ(CCPoint(2, 3), odd[1]);

    // Empty text gives no array at all, although split makes one empty piece of it.
    EXPECT_EQ(nullptr, BridgeUtils::arrPoint(""));
    EXPECT_EQ(nullptr, BridgeUtils::arrPoint(nullptr));
    EXPECT_EQ(nullptr, BridgeUtils::arrb2Vec2(""));
}

TEST(BridgeUtilsArrays, ColoursReadWholeNumbers)
{
    auto colours = owned(BridgeUtils::arrColor4f("1,0,0,1|0.5,0.5,0.5,1|1,1"));
    ASSERT_TRUE(colours);
    // The fraction is dropped, so 0.5,0.5,0.5,1 gives (0, 0, 0, 1). "1,1" has too few numbers and
    // stays zero throughout.
    const float expected[][4] = {{1, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const ccColor4F& c = colours[i];
        EXPECT_EQ(expected[i][0], c.r) << i;
        EXPECT_EQ(expected[i][1], c.g) << i;
        EXPECT_EQ(expected[i][2], c.b) << i;
        EXPECT_EQ(expected[i][3], c.a) << i;
    }
    EXPECT_EQ(nullptr, BridgeUtils::arrColor4f(""));
}

TEST(BridgeUtilsArrays, BoxedNumbersCopiedInOrder)
{
    CCArray* array = CCArray::create();
    array->addObject(CCInteger::create(4));
    array->addObject(CCFloat::create(2.5f));
    array->addObject(CCString::create("not a number"));
    array->addObject(CCInteger::create(-9));
    auto ints = owned(BridgeUtils::fromCCArrayToIntArray(array));
    auto floats = owned(BridgeUtils::fromCCArrayToFloatArray(array));
    ASSERT_TRUE(ints && floats);
    // 2.5 is cut to 2 here. The string object gives 0 but keeps its slot, so -9 is still at index
    // 3.
    EXPECT_EQ((std::vector<int>{4, 2, 0, -9}), std::vector<int>(ints.get(), ints.get() + 4));
    EXPECT_EQ((std::vector<float>{4, 2.5f, 0, -9}), std::vector<float>(floats.get(), floats.get() + 4));
    EXPECT_EQ(nullptr, BridgeUtils::fromCCArrayToIntArray(CCArray::create()));
    EXPECT_EQ(nullptr, BridgeUtils::fromCCArrayToFloatArray(nullptr));
    // No main loop runs in this test, so the pool is emptied by hand to release what the create()
    // calls made.
    CCPoolManager::sharedPoolManager()->pop();
}

using BridgeUtilsScript = BindingTest;

TEST_F(BridgeUtilsScript, ArraysReachScriptsUnderTheirTypes)
{
    EXPECT_EQ("ok", outcome("points = BridgeUtils:arrPoint('1,2|3,4') vectors = BridgeUtils:arrb2Vec2('1,2') "
                        "colours = BridgeUtils:arrColor4f('1,1,1,1') "
                        "assert(tolua.type(points) == 'CCPoint' and tolua.type(vectors) == 'b2Vec2' "
                        "and tolua.type(colours) == 'ccColor4F') "
                        "assert(BridgeUtils:arrPoint('') == nil) "
                        "assert(BridgeUtils:fromCCArrayToIntArray(nil) == nil) "
                        "assert(BridgeUtils:LuaTable2Vector({1, 2}) == 0)"));
    // The arrays belong to whoever consumes them; here that is the test.
    lua_getglobal(L, "points");
    lua_getglobal(L, "vectors");
    lua_getglobal(L, "colours");
    // The fixed indexes 1 to 3 rely on the stack being empty before the three globals were pushed.
    auto* points = static_cast<CCPoint*>(CCLuaStack::toUserType(L, 1, "CCPoint"));
    ASSERT_TRUE(points);
    // Reaching the second point shows that the script value carries the address of the array
    // itself, not of a copied element.
    EXPECT_EQ(CCPoint(3, 4), points[1]);
    delete[] points;
    // Each pointer is cast back to its own element type first, since delete[] must be given the
    // type the array was made with.
    delete[] static_cast<b2Vec2*>(CCLuaStack::toUserType(L, 2, "b2Vec2"));
    delete[] static_cast<ccColor4F*>(CCLuaStack::toUserType(L, 3, "ccColor4F"));
    lua_settop(L, 0);
    // Called through pcall, the function gets BridgeUtils as argument 1 and the table as argument
    // 2, which is the number in the message; select(2, ...) skips pcall's false.
    const std::string error = eval("select(2, pcall(BridgeUtils.arrPoint, BridgeUtils, {}))");
    EXPECT_NE(std::string::npos, error.find("error in function 'arrPoint'.")) << error;
    EXPECT_NE(std::string::npos, error.find("argument #2 is 'table'; 'string' expected.")) << error;
}

}  // namespace
