#include "SilentAudioBackend.h"

#include <climits>

int SilentAudioBackend::playEffect(const std::string&, bool)
{
    // Voices are only handles here; wrapping keeps them non-negative.
    int voice = m_nextVoice;
    m_nextVoice = m_nextVoice == INT_MAX ? 0 : m_nextVoice + 1;
    return voice;
}
