/*
 * Feeds scripted mouse input to the touch adapter and compares what it reports with an expected
 * log. Each case runs on a fresh adapter whose callback appends phase and position to one string,
 * so a single comparison checks order, count and coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCMouseTouchAdapter.h"

namespace {

enum Input { Down, Move, Up, Cancel };

struct Step {
    Input input;
    float x, y;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::string expected;  // phase@x,y per reported touch
};

std::string run(const std::vector<Step>& steps)
{
    std::string log;
    CCMouseTouchAdapter adapter;
    adapter.setCallback([&log](int phase, int id, float x, float y) {
        // In the expected logs 0 is a press, 1 a move, 2 a release and 3 a cancel. Coordinates
        // lose their fraction here, so cases use whole numbers.
        log += std::to_string(phase) + "@" + std::to_string(static_cast<int>(x)) + "," +
               std::to_string(static_cast<int>(y)) + (id == 0 ? " " : "(wrong id) ");
    });
    for (const Step& s : steps) {
        switch (s.input) {
        case Down: adapter.buttonDown(s.x, s.y); break;
        case Move: adapter.motion(s.x, s.y); break;
        case Up: adapter.buttonUp(s.x, s.y); break;
        // A cancel carries no position, so the step's 0, 0 goes unused and 3@4,5 must come from
        // the adapter's memory.
        case Cancel: adapter.cancel(); break;
        }
    }
    return log;
}

}  // namespace

TEST(MouseTouchAdapter, ReportsWellFormedTouchRuns)
{
    const Case cases[] = {
        {"click", {{Down, 1, 2}, {Up, 3, 4}}, "0@1,2 2@3,4 "},
        {"drag", {{Down, 1, 1}, {Move, 5, 6}, {Move, 7, 8}, {Up, 7, 8}}, "0@1,1 1@5,6 1@7,8 2@7,8 "},
        {"hover is not a touch", {{Move, 5, 5}, {Up, 5, 5}}, ""},
        {"second press is ignored", {{Down, 1, 1}, {Down, 9, 9}, {Up, 2, 2}}, "0@1,1 2@2,2 "},
        {"cancel uses the last position", {{Down, 1, 1}, {Move, 4, 5}, {Cancel, 0, 0}, {Up, 6, 6}}, "0@1,1 1@4,5 3@4,5 "},
        {"cancel without a touch", {{Cancel, 0, 0}}, ""},
        {"press after an end starts anew", {{Down, 1, 1}, {Up, 1, 1}, {Down, 2, 2}}, "0@1,1 2@1,1 0@2,2 "},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.steps), c.expected) << c.name;
}
