#ifndef QV_NET_GAMEMESSAGE_H
#define QV_NET_GAMEMESSAGE_H

#include "CCObject.h"

class CCLuaValue;
class CCNode;
class GameMessageManager;

// One numbered message of the game message bus: an id, the node it is about and a few flags. Ids of 0 or less are
// invalid; ids that are multiples of 25 are scene-file requests, answered with the id one higher.
//
// Nothing a message points at is owned or retained: the node, the native data and the script value must outlive the
// message's use. Messages usually come from GameMessageManager's pool (borrowed and returned); a temp message is one
// made beyond the pool's limit and is released, not pooled, when returned.
class GameMessage : public CCObject {
public:
    static GameMessage* create();
    static GameMessage* create(int msgId, CCNode* node);

    virtual bool init();
    virtual bool init(int msgId, CCNode* node);

    void setMsgId(int msgId) { m_msgId = msgId; }
    int getMsgId() const { return m_msgId; }
    void setNode(CCNode* node) { m_node = node; }
    CCNode* getNode() const { return m_node; }
    void setTemp(bool temp) { m_temp = temp; }
    bool isTemp() const { return m_temp; }
    // A message that carries data is not returned to the pool automatically: setting non-null data clears
    // autoReturn, setting null sets it again.
    void setData(void* data);
    void* getData() const { return m_data; }
    void setAutoReturn(bool autoReturn) { m_autoReturn = autoReturn; }
    bool isAutoReturn() const { return m_autoReturn; }
    // The second argument the scripts' game message handler receives, or null.
    void setLuaValue(const CCLuaValue* value) { m_luaValue = value; }
    const CCLuaValue* getLuaValue() const { return m_luaValue; }

    // Clears id, node, data and script value and sets autoReturn; temp stays.
    void reset();

private:
    friend class GameMessageManager;

    int m_msgId = 0;
    CCNode* m_node = nullptr;
    bool m_temp = false;
    void* m_data = nullptr;
    bool m_autoReturn = true;
    const CCLuaValue* m_luaValue = nullptr;

    // The bus's own book-keeping (GameMessageManager).
    bool m_busHeld = false;   // the bus holds one reference
    bool m_idle = false;      // in the pool, or given back
    int m_scriptRefs = 0;     // references taken for the scripts, dropped when the message is given back
};

#endif
