#ifndef QV_CCTABLEVIEWCELL_H
#define QV_CCTABLEVIEWCELL_H

#include "CCNode.h"

// One row (or column) of a table view. The table sets its index when it shows the cell and resets it to
// kInvalidIndex when the cell goes to the reuse queue; what the cell shows is the data source's business.
class CCTableViewCell : public CCNode {
public:
    static constexpr unsigned int kInvalidIndex = 0xFFFFFFFFu;

    static CCTableViewCell* create();
    unsigned int getIdx() const { return m_uIdx; }
    void setIdx(unsigned int idx) { m_uIdx = idx; }
    void reset() { m_uIdx = kInvalidIndex; }

private:
    unsigned int m_uIdx = kInvalidIndex;
};

#endif
