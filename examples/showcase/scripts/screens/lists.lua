-- Scrolling widgets: on the left a table of 10,000 rows that keeps only the visible rows alive (a tapped row is named
-- at the bottom), in the middle five pages that snap with dots under them and a grid of 60 numbered cells, on the
-- right an expandable list (tap a group to open or close it) and two progress bars: the upper one fills over and
-- over, the lower one follows the slider under it. The white square in the top-left corner goes back to the menu.
local display = require("qv.display")

local ROWS = 10000
local PAGES = 5

local screen = {title = "Lists: table, pages, grid, expandable list, progress bars", colour = {70, 160, 130}}

local function textLabel(text, size, x, y)
    local label = QVLabel:create(text, "", size)
    label:setPosition(ccp(x, y))
    return label
end

local function rowTable(say, x, y, width, height)
    local rows = QVTableView:create(CCSize(width, height))
    rows:setDirection(eScrollViewDirectionVertical)
    rows:setSizeOfCell(CCSize(width, 44))
    rows:setCountOfCell(ROWS)
    rows:setAnchorPoint(ccp(0, 0))
    rows:setPosition(ccp(x, y))
    rows:setBackgroundColor(ccc4(20, 24, 34, 255))
    rows:setDataSourceAdapterScriptHandler(function(cell, index)
        if not cell then
            cell = QVTableViewCell:create()
            local button = QVButton:create()
            button:setContentSize(CCSize(width - 8, 40))
            button:setPosition(ccp(width / 2, 22))
            button:setTag(1)
            button:setOnClickScriptHandler(function()
                say("row " .. cell:getIdx() .. " tapped")
            end)
            cell:addChild(button)
        end
        local shade = index % 2 == 0 and 52 or 40
        cell:setBackgroundColor(ccc4(shade, shade + 8, shade + 24, 255))
        tolua.cast(cell:getChildByTag(1), "QVButton"):setText("Row " .. index)
        return cell
    end)
    rows:reloadData()
    return rows
end

local function pages(x, y, width, height)
    local view = QVPageView:create(CCSize(width, height))
    view:setCountOfCell(PAGES)
    view:setAnchorPoint(ccp(0, 0))
    view:setPosition(ccp(x, y))
    view:setDataSourceAdapterScriptHandler(function(page, index)
        if not page then
            page = QVPageViewCell:create()
            local label = textLabel("", 36, width / 2, height / 2)
            label:setTag(1)
            page:addChild(label)
        end
        page:setBackgroundColor(ccc4(60 + index * 35, 200 - index * 25, 120 + index * 20, 255))
        tolua.cast(page:getChildByTag(1), "QVLabel"):setString("Page " .. (index + 1))
        return page
    end)
    view:reloadData()
    local dots = {}
    for i = 1, PAGES do
        local dot = QVColorView:create(ccc4(255, 255, 255, i == 1 and 255 or 80))
        dot:setContentSize(CCSize(12, 12))
        dot:setPosition(ccp(x + width / 2 + (i - (PAGES + 1) / 2) * 24, y - 14))
        dots[i] = dot
    end
    view:setOnPageChangedScriptHandler(function(_, page)
        for i, dot in ipairs(dots) do dot:setOpacity(i == page + 1 and 255 or 80) end
    end)
    return view, dots
end

local function grid(x, y, width, height)
    local view = QVGridView:create(CCSize(width, height))
    view:setColumns(4)
    view:setSizeOfCell(CCSize(width / 4, width / 4))
    view:setCountOfCell(60)
    view:setAnchorPoint(ccp(0, 0))
    view:setPosition(ccp(x, y))
    view:setDataSourceAdapterScriptHandler(function(cell, index)
        if not cell then
            cell = QVGridViewCell:create()
            local label = textLabel("", 22, width / 8, width / 8)
            label:setTag(1)
            cell:addChild(label)
        end
        cell:setBackgroundColor(ccc4(90 + (index * 37) % 120, 80, 140 + (index * 13) % 100, 255))
        tolua.cast(cell:getChildByTag(1), "QVLabel"):setString(tostring(index + 1))
        return cell
    end)
    view:reloadData()
    return view
end

local function expandable(x, y, width, height)
    local list = QVExpandableListView:create(CCSize(width, height))
    list:setAnchorPoint(ccp(0, 0))
    list:setPosition(ccp(x, y))
    list:setBackgroundColor(ccc4(20, 24, 34, 255))
    for g = 1, 4 do
        local group = QVExpandableNode:create()
        group:setContentSize(CCSize(width, 40))
        group:setBackgroundColor(ccc4(70, 90, 150, 255))
        group:addChild(textLabel("Group " .. g, 22, width / 2, 20))
        for i = 1, 3 do
            local item = QVLayout:create(CCSize(width, 32))
            item:setBackgroundColor(ccc4(44, 52, 80, 255))
            item:addChild(textLabel("item " .. g .. "." .. i, 18, width / 2, 16))
            group:insertItemNodeAtLast(item)
        end
        list:insertExpandableNodeAtLast(group)
    end
    list:expand(0)
    list:reloadData()
    return list
end

local function bars(say, window, x, y)
    local filling = QVProgressBar:create("res/pictures/slider-fill.png")
    filling:setBackgroundImage("res/pictures/slider-track.png")
    filling:setPosition(ccp(x, y + 80))
    filling:setOnProgressEndedScriptHandler(function() filling:startProgressFromTo(0, 100, 2) end)
    filling:startProgressFromTo(0, 100, 2)
    window:addChild(filling)

    local following = QVProgressBar:create("res/pictures/slider-fill.png")
    following:setBackgroundImage("res/pictures/slider-track.png")
    following:setDirection(eProgressBarDirectionRightToLeft)
    following:setPosition(ccp(x, y + 40))
    window:addChild(following)

    local slider = QVSlider:create("res/pictures/slider-thumb.png", "res/pictures/slider-fill.png")
    slider:setBackgroundImage("res/pictures/slider-track.png")
    slider:setPosition(ccp(x, y))
    slider:setValue(30)
    following:setValue(30)
    slider:setOnValueChangedScriptHandler(function(_, value)
        following:setValue(value)
        say("slider at " .. value)
    end)
    window:addChild(slider)
end

function screen.create(back)
    local width, height = display.size()
    local layer = display.colorLayer({28, 32, 44}, width, height)
    local window = QVWidgetWindow:create()
    layer:addChild(window)

    local status = textLabel("scroll, tap, drag the slider", 20, width / 2, 20)
    window:addChild(status)
    local function say(text) status:setString(text) end

    window:addChild(rowTable(say, 16, 44, 280, height - 120))
    local pageView, dots = pages(width * 0.34, height - 260, 300, 200)
    window:addChild(pageView)
    for _, dot in ipairs(dots) do window:addChild(dot) end
    window:addChild(grid(width * 0.34, 44, 300, 300))
    window:addChild(expandable(width - 296, height - 340, 280, 320))
    bars(say, window, width - 156, 90)

    display.backWidget(window, back)
    return layer
end

return screen
