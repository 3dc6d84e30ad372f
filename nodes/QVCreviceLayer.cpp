/*
 * Generates a random set of cracks once and draws it as plain line segments each frame.
 * recordCrevice fills lineArr with one point array per crack and stores the centre; draw reads
 * both, so the pattern stays still until the next recording. A changed line count likewise shows
 * at the next recording. Lines can also come from setLineArr, which is why draw checks types and
 * lengths instead of assuming ten points.
 */
#include "nodes/QVCreviceLayer.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "CCArray.h"
#include "CCDrawingPrimitives.h"
#include "CCPointArray.h"
#include "ccMacros.h"
#include "nodes/QVRandom.h"

namespace {

// A fresh random integer in 0..n-1.
int randomBelow(int n) { return static_cast<int>(ccRandom31() % n); }

// Line widths along a crack: thick near the centre, thin at the far end.
float crackWidth(int point)
{
    static const float kWidths[QVCreviceLayer::kPointsPerLine] = {2, 2, 3, 3, 2, 2, 1, 1, 1, 1};
    // Lines handed in through setLineArr may be longer than the table; their extra points get
    // width 1.
    return point < QVCreviceLayer::kPointsPerLine ? kWidths[point] : 1;
}

const int kTiedPoints = 4;

}  // namespace

QVCreviceLayer* QVCreviceLayer::create() { return createWithLineCount(20); }

QVCreviceLayer* QVCreviceLayer::createWithLineCount(int count)
{
    return ccCreate<QVCreviceLayer>([&](QVCreviceLayer* layer) { return layer->initWithLineCount(count); });
}

QVCreviceLayer::~QVCreviceLayer() { CC_SAFE_RELEASE(lineArr); }

bool QVCreviceLayer::init() { return initWithLineCount(20); }

bool QVCreviceLayer::initWithLineCount(int count)
{
    if (!CCLayer::init()) return false;
    lineCount = count;
    setLineArr(CCArray::create());
    return true;
}

void QVCreviceLayer::setLineArr(CCArray* lines)
{
    if (lines == lineArr) return;
    CC_ASSIGN_RETAINED(lineArr, lines);
}

void QVCreviceLayer::recordCrevice(int length, const CCPoint& point)
{
    if (lineCount < 1 || length < 1) return;
    centre = point;
    // setLineArr accepts null, so the array may have to be made anew.
    if (!lineArr) setLineArr(CCArray::create());
    lineArr->removeAllObjects();
    // Whole degrees: 8 lines stand 45 apart, while 7 lines stand 51 apart and leave 54 between the
    // last and the first, before jitter.
    const float step = static_cast<float>(360 / lineCount);
    const int base = length / 20;
    float a = 0;
    for (int line = 0; line < lineCount; ++line) {
        // Jitter adds 1 to 9 degrees; the lines below bring the angle back into -pi..pi.
        double theta = (a + randomBelow(9) + 1) * M_PI / 180.0;
        if (theta > M_PI) theta -= 2 * M_PI;
        if (theta < -M_PI) theta += 2 * M_PI;
        // One spacing serves the whole line, so lines differ in reach. A length of 100 gives 5 to
        // 54.
        const int spacing = base + randomBelow(length) / 2;
        CCPointArray* points = CCPointArray::create(kPointsPerLine);
        for (int j = 0; j < kPointsPerLine; ++j) {
            // With length 100 and spacing 20 the radii run 15, 35, 55, 75, 95, 115 and then jump
            // to 220, 240, 260 and 280.
            const int s = j * spacing;
            // The outer points jump out by the full length.
            const double radius = j <= 5 ? s + 15 : s + length;
            // Each coordinate shifts by a whole number from -5 to 1, which roughens the straight
            // line.
            const int dx = randomBelow(7) - 5;
            const int dy = randomBelow(7) - 5;
            points->addControlPoint(CCPoint(static_cast<float>(centre.x + radius * std::cos(theta) + dx),
                                            static_cast<float>(centre.y + radius * std::sin(theta) + dy)));
        }
        lineArr->addObject(points);
        a += step;
    }
}

void QVCreviceLayer::draw()
{
    if (!lineArr || lineArr->count() == 0) return;
    glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
    // The pointers refer to the vectors inside lineArr's entries, so the array must not change
    // during this method.
    std::vector<const std::vector<CCPoint>*> lines;
    for (CCObject* object : *lineArr) {
        if (auto* points = dynamic_cast<CCPointArray*>(object)) lines.push_back(&points->getControlPoints());
    }
    for (const std::vector<CCPoint>* line : lines) {
        // The first segment runs from the centre itself to the line's first point.
        CCPoint previous = centre;
        for (size_t j = 0; j < line->size(); ++j) {
            glLineWidth(crackWidth(static_cast<int>(j)));
            ccDrawLine(previous, (*line)[j]);
            previous = (*line)[j];
        }
    }
    // Ties between neighbouring lines, where both have the point; the last line is not tied back to the first.
    for (size_t i = 1; i < lines.size(); ++i) {
        // The shorter line sets the limit, so neither index runs past its end. Eight recorded
        // lines give 7 * 4 = 28 ties.
        const size_t tied = std::min({lines[i]->size(), lines[i - 1]->size(), size_t(kTiedPoints)});
        for (size_t j = 0; j < tied; ++j) {
            glLineWidth(j == 0 ? 2 : 1);
            ccDrawLine((*lines[i])[j], (*lines[i - 1])[j]);
        }
    }
    // Line width is GL state that outlives this call, so later line drawing would inherit it.
    glLineWidth(1);
}
