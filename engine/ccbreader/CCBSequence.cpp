/*
 * Makes autoreleased sequences from four given values; a caller that keeps one must retain it.
 */
#include "CCBSequence.h"

CCBSequence* CCBSequence::create(int id, const char* name, float duration, int chainedSequenceId)
{
    CCBSequence* seq = new CCBSequence();
    seq->m_id = id;
    seq->setName(name);
    seq->m_duration = duration;
    seq->m_chainedId = chainedSequenceId;
    seq->autorelease();
    return seq;
}
