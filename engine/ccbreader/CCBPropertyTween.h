#ifndef QV_CCBPROPERTYTWEEN_H
#define QV_CCBPROPERTYTWEEN_H

#include <string>
#include <vector>

#include "CCActionInterval.h"

// Moves one animatable property of its target to a keyframe value: position (x y), scale (x y), rotation (degrees,
// counted, so 0 to 720 turns twice), opacity, colour (r g b) in straight lines; visible (1 or 0) and displayFrame
// (sheet, frame name) are set when the tween ends. Opacity and colour need a target with colour, displayFrame a
// sprite; other targets are left alone.
class CCBPropertyTween : public CCActionInterval {
public:
    static CCBPropertyTween* create(float duration, const std::string& property, const std::vector<float>& numbers,
                                    const std::vector<std::string>& texts);
    // Sets the value at once, as a tween of length 0 would.
    static void apply(CCNode* node, const std::string& property, const std::vector<float>& numbers,
                      const std::vector<std::string>& texts);

    CCBPropertyTween* copy() const override;
    void startWithTarget(CCNode* target) override;
    void update(float t) override;

private:
    bool isDiscrete() const { return m_property == "visible" || m_property == "displayFrame"; }
    std::vector<float> current(CCNode* node) const;

    std::string m_property;
    std::vector<float> m_to;
    std::vector<std::string> m_texts;
    std::vector<float> m_from;
};

#endif
