#ifndef QV_NODES_QVNODESCRIPTTYPES_H
#define QV_NODES_QVNODESCRIPTTYPES_H

#include <typeinfo>

#include "CCLuaStack.h"

// Names the script type of a node class, so that an object reached through a base pointer (getParent(),
// getChildren()) reaches scripts as its own class. Each family's binding file runs it once per class at load time.
template <class T>
bool qvRegisterScriptType(const char* name)
{
    CCLuaStack::registerScriptType(typeid(T), name);
    return true;
}

#endif
