#ifndef QV_MODULESCRIPTSUPPORT_H
#define QV_MODULESCRIPTSUPPORT_H

#include <tolua++.h>

#include <type_traits>
#include <typeinfo>

#include "CCLuaStack.h"
#include "CCObject.h"

// Included last by a binding module's package. Two things generated code needs:
// - a script's delete (or the collection of a new_local value) drops the script's reference to a counted object, so
//   an action that an action manager or a node that a parent still holds stays alive; plain records are destroyed;
// - registerScriptType, for a package to register its classes so that their objects reach scripts under their own
//   types also where the engine hands them out under a base type: one line of the form
//   $static const bool registered = qvscript::registerScriptType(typeid(A), "A") && ...;
namespace qvscript {

template <class T>
void destroyScriptObject(T* object)
{
    if constexpr (std::is_base_of<CCObject, T>::value) {
        if (object) object->release();
    } else {
        delete object;
    }
}

inline bool registerScriptType(const std::type_info& type, const char* name)
{
    CCLuaStack::registerScriptType(type, name);
    return true;
}

}  // namespace qvscript

#undef Mtolua_delete
#define Mtolua_delete(EXP) qvscript::destroyScriptObject(EXP)

#endif
