# Run by qv_tolua on a freshly generated binding (-DQV_TOLUA_OUTPUT=file): user-type pushes go through
# qv_tolua_pushusertype, which keeps the static type of the pushed pointer instead of casting it to void*, and cast
# fields through qv_tolua_pushcast.
file(READ ${QV_TOLUA_OUTPUT} code)
string(FIND "${code}" "#include \"tolua++.h\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${QV_TOLUA_OUTPUT} does not look like tolua++ output")
endif()
string(REPLACE "tolua_pushusertype(tolua_S,(void*)" "qv_tolua_pushusertype(tolua_S," code "${code}")
# Cast fields ("__Base__", an object seen as a secondary base) go stale with their object too.
string(REPLACE "qv_tolua_pushusertype(tolua_S,static_cast<" "qv_tolua_pushcast(tolua_S,self,static_cast<" code "${code}")
string(REPLACE "#include \"tolua++.h\"" "#include \"tolua++.h\"\n#include \"CCToluaBridge.h\"" code "${code}")
# A deleted or collected object is forgotten by its script value first (no second destruction, no dangling value).
string(REPLACE "Mtolua_delete(self);" "qv_tolua_forget(tolua_S,self); Mtolua_delete(self);" code "${code}")
file(WRITE ${QV_TOLUA_OUTPUT} "${code}")
