#ifndef QV_CCBONE_H
#define QV_CCBONE_H

#include <string>

#include "CCNode.h"

class CCArray;
class CCDisplayData;

// A named part of an armature that shows one of its displays at a time.
//
// Displays are kept in a list; the one shown is made when it is chosen (a sprite from the frame or picture named, a
// particle system from the list named) and is the bone's only display child. Index -1 shows nothing. A display that
// cannot be made is logged and the bone shows nothing.
class CCBone : public CCNode {
public:
    static CCBone* create(const char* name);
    ~CCBone() override;

    const char* getName() const { return m_name.c_str(); }

    // Puts the data at index (retained): replaces the display there, or appends when index is -1 or past the end.
    // Null data is ignored. Replacing the display shown remakes it.
    void addDisplay(CCDisplayData* data, int index);
    // Shows the display at index (-1: none). Choosing the display already shown does nothing unless forced. An index
    // outside the list is logged and changes nothing.
    void changeDisplayByIndex(int index, bool force);
    int getCurrentDisplayIndex() const { return m_current; }
    unsigned int getDisplayCount() const;
    CCDisplayData* getDisplayData(int index) const;
    // The node showing the current display, or null.
    CCNode* getDisplayRenderNode() const { return m_display; }

    // A bone that ignores movement data keeps its own transform while movements play.
    void setIgnoreMovementBoneData(bool ignore) { m_ignoreMovementBoneData = ignore; }
    bool getIgnoreMovementBoneData() const { return m_ignoreMovementBoneData; }

private:
    bool initWithName(const char* name);
    void showDisplay();

    std::string m_name;
    CCArray* m_displays = nullptr;
    CCNode* m_display = nullptr;  // a child
    int m_current = -1;
    bool m_ignoreMovementBoneData = false;
};

#endif
