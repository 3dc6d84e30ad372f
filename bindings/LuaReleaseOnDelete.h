#ifndef QV_BINDINGS_LUARELEASEONDELETE_H
#define QV_BINDINGS_LUARELEASEONDELETE_H

// Included by a binding module's package: what a script's delete (or the collection of a new_local value) does there.
// Counted objects drop the script's reference, so an object that native code still holds stays alive; everything else
// is destroyed.

#include <type_traits>

#include "CCObject.h"

namespace qvbinding {

template <class T>
void releaseOrDelete(T* object)
{
    if constexpr (std::is_base_of<CCObject, T>::value) {
        if (object) object->release();
    } else {
        delete object;
    }
}

}  // namespace qvbinding

#undef Mtolua_delete
#define Mtolua_delete(EXP) qvbinding::releaseOrDelete(EXP)

#endif
