-- What scripts find on freshly made layouts, scroll, table, page, grid and list views, progress bars, sliders and
-- control views, and the offset operations they call by direction.
local t = require "qvtest"

local function size(of)
    local s = tolua.type(of) == "CCSize" and of or of:getContentSize()
    return s.width .. "x" .. s.height
end
local function point(p) return p.x .. "," .. p.y end

t.case("defaults as scripts read them", function()
    local layout = QVLayout:create()
    t.assert_eq(size(layout), "300x300")
    t.assert_eq(point(layout:getAnchorPoint()), "0.5,0.5")
    t.assert_eq(size(QVLayout:create(CCSize(40, 30))), "40x30")

    local view = QVScrollView:create(CCSize(120, 80))
    t.assert_true(view:isBounceable())
    t.assert_true(view:isDeaccelerateable())
    t.assert_true(view:isDragable())
    t.assert_false(view:isTouchMoved())
    t.assert_eq(size(view), "120x80")
    t.assert_eq(point(view:getAnchorPoint()), "0.5,0.5")
    t.assert_eq(point(view:getContainer():getAnchorPoint()), "0,0")

    local cases = {
        { QVTableView:create(CCSize(100, 100)), eScrollViewDirectionHorizontal, false, 350 },
        { QVPageView:create(CCSize(100, 100)), eScrollViewDirectionHorizontal, true, 900 },
        { QVGridPageView:create(CCSize(100, 100)), eScrollViewDirectionHorizontal, false, 900 },
    }
    for i, case in ipairs(cases) do
        local table, direction, relocate, speed = case[1], case[2], case[3], case[4]
        t.assert_eq(table:getDirection(), direction, "direction of case " .. i)
        t.assert_eq(table:isAutoRelocate(), relocate, "auto relocate of case " .. i)
        t.assert_eq(table:getAutoRelocateSpeed(), speed, "speed of case " .. i)
        t.assert_eq(table:getCountOfCell(), 0)
        t.assert_eq(table:dequeueCell(), nil)
        t.assert_eq(table:getCells():count(), 0)
    end
    t.assert_eq(size(QVPageView:create(CCSize(70, 90)):getSizeOfCell()), "70x90", "a page is the view's size")
    t.assert_eq(QVListView:create(CCSize(10, 10)):getDirection(), eScrollViewDirectionVertical)
    t.assert_eq(QVGridView:create(CCSize(10, 10)):getDirection(), eScrollViewDirectionVertical)
    t.assert_eq(QVExpandableListView:create(CCSize(10, 10)):getDirection(), eScrollViewDirectionVertical)
    t.assert_false(QVGridView:create(CCSize(10, 10)):isAutoRelocate())

    t.assert_eq(QVTableViewCell:create():getIdx(), -1)
    local gridCell = QVGridViewCell:create()
    t.assert_eq(gridCell:getIdx(), -1)
    t.assert_eq(gridCell:getRow(), -1)
    gridCell:setIdx(4)
    gridCell:setRow(2)
    gridCell:reset()
    t.assert_eq(gridCell:getIdx() .. " " .. gridCell:getRow(), "-1 2", "reset keeps the row")
    local group = QVExpandableNode:create()
    t.assert_eq(size(group), "100x100")
    t.assert_eq(point(group:getAnchorPoint()), "0.5,0.5")

    local bar = QVProgressBar:create()
    t.assert_eq(bar:getMaxValue() .. " " .. bar:getMinValue() .. " " .. bar:getValue(), "100 0 0")
    t.assert_eq(bar:getDirection(), eProgressBarDirectionLeftToRight)
    t.assert_eq(size(bar), "100x100")
    t.assert_eq(point(bar:getAnchorPoint()), "0.5,0.5")
    t.assert_eq(bar:getPercentage(), 0)
    t.assert_true(bar:isProgressEnded(), "no animation: elapsed 0 is not below duration 0")
    t.assert_eq(size(QVSlider:create()), "100x100")

    local control = QVControlView:create()
    t.assert_eq(control:getRadius(), 100)
    t.assert_true(control:isRelocateWithAnimation())
    t.assert_eq(size(control), "100x100")
end)

t.case("offsets by direction, limits and the animated forms", function()
    -- direction, operation, expected offset after it from (-5, -5)
    local cases = {
        { eScrollViewDirectionVertical, "setContentOffsetToTop", "0,-300" },
        { eScrollViewDirectionVertical, "setContentOffsetToBottom", "0,0" },
        { eScrollViewDirectionVertical, "setContentOffsetToLeft", "-5,-5" },
        { eScrollViewDirectionVertical, "setContentOffsetToRight", "-5,-5" },
        { eScrollViewDirectionHorizontal, "setContentOffsetToTop", "-5,-5" },
        { eScrollViewDirectionHorizontal, "setContentOffsetToBottom", "-5,-5" },
        { eScrollViewDirectionHorizontal, "setContentOffsetToLeft", "0,0" },
        { eScrollViewDirectionHorizontal, "setContentOffsetToRight", "-200,0" },
        { eScrollViewDirectionBoth, "setContentOffsetToTop", "-5,-5" },
    }
    for _, case in ipairs(cases) do
        local view = QVScrollView:create(CCSize(100, 100))
        view:setDirection(case[1])
        view:setContainerSize(CCSize(300, 400))
        view:setContentOffset(ccp(-5, -5))
        view[case[2]](view)
        t.assert_eq(point(view:getContentOffset()), case[3], case[2] .. " in direction " .. case[1])
    end

    local window = t.running(QVWidgetWindow:create())
    local view = QVScrollView:create(CCSize(100, 100))
    window:addChild(view)
    view:setContainerSize(CCSize(50, 60))
    t.assert_eq(size(view:getContainerSize()), "100x100", "never smaller than the view")
    t.assert_eq(point(view:getMinOffset()) .. " " .. point(view:getMaxOffset()), "0,0 0,0")
    view:setContainerSize(CCSize(300, 400))
    t.assert_eq(point(view:getMinOffset()), "-200,-300")
    view:setBounceable(false)
    view:setContentOffset(ccp(50, -900))
    t.assert_eq(point(view:getContentOffset()), "0,-300", "clamped without bounce")

    view:setBounceable(true)
    local scrolled = 0
    view:setOnScrollingScriptHandler(function(sender) scrolled = scrolled + 1 end)
    view:setContentOffsetInDuration(ccp(-100, -100), 0.1)
    t.frames(12)
    t.assert_eq(point(view:getContentOffset()), "-100,-100")
    t.assert_true(scrolled >= 6, "every animation frame reports")
    view:setContentOffsetEaseIn(ccp(-20, -20), 0.1, 2)
    t.frames(12)
    t.assert_eq(point(view:getContentOffset()), "-20,-20")
    view:setContentOffset(ccp(30, 0))
    view:relocateContainer()
    t.frames(20)
    t.assert_eq(point(view:getContentOffset()), "0,0", "relocated into range")
end)

t.case("layout backgrounds exclude each other", function()
    local layout = QVLayout:create(CCSize(60, 40))
    local picture = debug.getinfo(1, "S").source:match("^@(.*)/[^/]*$") .. "/../data/widget/button_normal.png"
    layout:setBackgroundImage(picture)
    t.assert_true(layout:getBackgroundImage() ~= nil)
    t.assert_eq(point(layout:getBackgroundImage():getPosition()), "30,20", "centred")
    t.assert_eq(layout:getBackgroundImage():getZOrder(), -128)
    layout:setBackgroundColor(ccc4(10, 20, 30, 40))
    t.assert_eq(layout:getBackgroundImage(), nil, "a colour removes the image")
    layout:setBackgroundOpacity(99)
    layout:setBackgroundGradient(ccc4(1, 2, 3, 4), ccc4(5, 6, 7, 8), ccp(0, -1))
    layout:removeBackgroundGradient()
    layout:removeBackgroundColor()
    layout:removeBackgroundImage()
    t.assert_eq(layout:getChildrenCount(), 0)
end)

t.case("progress bar values, directions and the slider's script surface", function()
    local bar = QVProgressBar:create()
    local reports = {}
    bar:setOnValueChangedScriptHandler(function(sender, value)
        t.assert_eq(tolua.type(sender), "QVProgressBar")
        reports[#reports + 1] = value
    end)
    bar:setMinValue(20)
    bar:setMaxValue(120)
    bar:setValue(70)
    t.assert_eq(bar:getPercentage(), 0.5)
    bar:setValue(500)
    bar:setValue(500)
    bar:setValue(-3)
    t.assert_list(reports, { 70, 120, 20 })
    bar:setDirection(eProgressBarDirectionTopToBottom)
    t.assert_eq(bar:getDirection(), eProgressBarDirectionTopToBottom)
    t.assert_list(reports, { 70, 120, 20 }, "a direction change does not report")
    bar:startProgressFromTo(40, 60, 1)
    t.assert_list(reports, { 70, 120, 20, 40 }, "the start value is reported at once")
    bar:stopProgress()

    local slider = QVSlider:create()
    slider:setId("volume")
    t.assert_eq(slider:getId(), "volume")
    t.assert_true(slider:isEnabled())
    t.assert_eq(tolua.type(slider.__CValueChangeableProtocol__), "CValueChangeableProtocol")
    t.assert_eq(tolua.type(QVControlView:create().__CControlableProtocol__), "CControlableProtocol")
    t.assert_eq(tolua.type(QVTableView:create(CCSize(1, 1)).__CDataSourceAdapterProtocol__),
                "CDataSourceAdapterProtocol")
    t.assert_eq(tolua.type(QVPageView:create(CCSize(1, 1)).__CPageChangeableProtocol__), "CPageChangeableProtocol")
    t.assert_eq(tolua.type(bar.__CProgressEndedProtocol__), "CProgressEndedProtocol")
    t.assert_eq(tolua.type(QVLayout:create().__CLayoutableProtocol__), "CLayoutableProtocol")
end)
