#ifndef QV_CCBSEQUENCE_H
#define QV_CCBSEQUENCE_H

#include <string>

#include "CCObject.h"

// A named timeline of a scene file: its id, length and the sequence that follows it (-1 for none).
class CCBSequence : public CCObject {
public:
    static CCBSequence* create(int id, const char* name, float duration, int chainedSequenceId = -1);

    int getSequenceId() const { return m_id; }
    void setSequenceId(int id) { m_id = id; }
    const char* getName() const { return m_name.c_str(); }
    void setName(const char* name) { m_name = name ? name : ""; }
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    int getChainedSequenceId() const { return m_chainedId; }
    void setChainedSequenceId(int id) { m_chainedId = id; }

private:
    int m_id = 0;
    std::string m_name;
    float m_duration = 0;
    int m_chainedId = -1;
};

#endif
