#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "WindowTestFixture.h"
#include "widget/QVTableView.h"

using namespace qvframework::widget;

// Every operator new of the test program is counted while counting is on, so a test can show that a stretch of frames
// allocates nothing.
namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

namespace {
void* countedAllocation(std::size_t size)
{
    if (g_counting) ++g_allocations;
    return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size)
{
    if (void* block = countedAllocation(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* block = countedAllocation(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return countedAllocation(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace {

// Makes a cell only when the table has none to give back.
class ReusingCells : public CCObject {
public:
    CCObject* cell(CCObject* reusable, unsigned int)
    {
        if (reusable) return reusable;
        ++made;
        return QVTableViewCell::create();
    }
    unsigned int made = 0;
};

class FlingTest : public WindowTest {
protected:
    static constexpr unsigned int kRows = 100000;
    static constexpr float kRowHeight = 44;
    static constexpr unsigned int kVisible = 10;  // rows the 440-point view shows at once

    void SetUp() override
    {
        WindowTest::SetUp();
        table = QVTableView::create(CCSize(200, kVisible * kRowHeight), CCSize(200, kRowHeight), kRows, &cells,
                                    static_cast<SEL_DataSourceAdapterHandler>(&ReusingCells::cell));
        table->setDirection(eScrollViewDirectionVertical);
        table->setPosition(CCPoint(100, kVisible * kRowHeight / 2));
        window->addChild(table);
        table->reloadData();
    }
    // Runs frames, checking after each that no more cells live than the view shows plus one, and counts what they
    // allocate.
    long framesAllocating(int frames)
    {
        g_allocations = 0;
        for (int i = 0; i < frames; ++i) {
            g_counting = true;
            frame();
            g_counting = false;
            EXPECT_LE(table->getCellsInUseCount(), kVisible + 1);
        }
        return g_allocations;
    }

    ReusingCells cells;
    QVTableView* table = nullptr;
};

TEST_F(FlingTest, AHundredThousandRowsFlungEndToEndReuseTheirCellsWithoutAllocating)
{
    // A real flick: 400 points in two frames.
    send(kCCTouchBegan, 0, 100, 20);
    send(kCCTouchMoved, 0, 100, 220);
    send(kCCTouchMoved, 0, 100, 420);
    send(kCCTouchEnded, 0, 100, 420);
    ASSERT_TRUE(table->isDecelerating());
    framesAllocating(2);
    EXPECT_EQ(framesAllocating(20), 0);
    EXPECT_TRUE(table->isDecelerating());
    framesAllocating(300);

    // Then from wherever it stopped to the last row in five seconds, hundreds of rows a frame.
    table->setContentOffsetInDuration(table->getMaxOffset(), 5);
    framesAllocating(2);
    EXPECT_EQ(framesAllocating(280), 0);
    framesAllocating(30);
    EXPECT_EQ(table->getContentOffset(), table->getMaxOffset());
    ASSERT_NE(table->cellAtIndex(kRows - 1), nullptr);
    EXPECT_LE(cells.made, kVisible + 1);
}

}  // namespace
