#ifndef QV_SCRIPTOBJECTDELETE_H
#define QV_SCRIPTOBJECTDELETE_H

#include <tolua++.h>

#include <type_traits>

#include "CCObject.h"

// Included last by a binding module whose classes scripts may make with new, new_local and delete: a script's
// delete (or the collection of a new_local value) drops the script's reference to a counted object, so an action
// that an action manager or a node that a parent still holds stays alive; plain records are destroyed.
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

}  // namespace qvscript

#undef Mtolua_delete
#define Mtolua_delete(EXP) qvscript::destroyScriptObject(EXP)

#endif
