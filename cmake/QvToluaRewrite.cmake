# Run by qv_tolua on a freshly generated binding (-DQV_TOLUA_OUTPUT=file): user-type pushes go through
# qv_tolua_pushusertype, which keeps the static type of the pushed pointer instead of casting it to void*, cast fields
# through qv_tolua_pushcast, and the collectors and script deletes through qv_tolua_collect and qv_tolua_delete
# (CCToluaBridge.h), which free only what the scripts own; every bound function is registered through
# qv_tolua_checked, which turns a failed check into a script error; type checks go through CCToluaDispatch
# and the common argument checks and reads through their inline forms.
file(READ ${QV_TOLUA_OUTPUT} code)
string(FIND "${code}" "#include \"tolua++.h\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${QV_TOLUA_OUTPUT} does not look like tolua++ output")
endif()
string(REPLACE "tolua_pushusertype(tolua_S,(void*)" "qv_tolua_pushusertype(tolua_S," code "${code}")
# Cast fields ("__Base__", an object seen as a secondary base) go stale with their object too.
string(REPLACE "qv_tolua_pushusertype(tolua_S,static_cast<" "qv_tolua_pushcast(tolua_S,self,static_cast<" code "${code}")
# A collector's body is tab-indented, a delete method's by spaces.
string(REPLACE "\tMtolua_delete(self);" "\tqv_tolua_collect(tolua_S, self);" code "${code}")
string(REPLACE "Mtolua_delete(self);" "qv_tolua_delete(tolua_S, self);" code "${code}")
string(REGEX REPLACE "tolua_function\\(tolua_S,(\"[^\"]*\"),([A-Za-z0-9_]+)\\);"
       "tolua_function(tolua_S,\\1,qv_tolua_checked<\\2>);" code "${code}")
# New values the scripts own (new_local, value results) are made by qv_tolua_pushnew, which keeps plain values inside
# their userdata.
set(qv_type "[A-Za-z_:0-9]+")
set(qv_push_gc "\n *qv_tolua_pushusertype\\(tolua_S,tolua_ret,(\"[^\"]*\")\\);\n *tolua_register_gc\\(tolua_S,lua_gettop\\(tolua_S\\)\\);")
string(REGEX REPLACE "(${qv_type})\\* tolua_ret = \\(${qv_type}\\*\\)  Mtolua_new\\(\\(${qv_type}\\)\\(\\)\\);${qv_push_gc}"
       "qv_tolua_pushnew<\\1>(tolua_S,\\2);" code "${code}")
string(REGEX REPLACE "(${qv_type})\\* tolua_ret = \\(${qv_type}\\*\\)  Mtolua_new\\(\\(${qv_type}\\)\\(([^;\n]+)\\)\\);${qv_push_gc}"
       "qv_tolua_pushnew<\\1>(tolua_S,\\3,\\2);" code "${code}")
string(REGEX REPLACE "void\\* tolua_obj = Mtolua_new\\(\\((${qv_type})\\)\\(tolua_ret\\)\\);\n *tolua_pushusertype\\(tolua_S,tolua_obj,(\"[^\"]*\")\\);\n *tolua_register_gc\\(tolua_S,lua_gettop\\(tolua_S\\)\\);"
       "qv_tolua_pushnew<\\1>(tolua_S,\\2,tolua_ret);" code "${code}")
# Type checks answer derived and const types from a cache (CCToluaDispatch).
string(REPLACE "!tolua_isusertype(tolua_S," "!CCToluaDispatch::isUserType(tolua_S," code "${code}")
# String checks stay as generated: a module may redirect them (QVEngineScript.h refuses nil).
foreach(call isnumber isboolean isnoobj tonumber tousertype)
  string(REPLACE "tolua_${call}(tolua_S," "qv_tolua_${call}(tolua_S," code "${code}")
endforeach()
string(FIND "${code}" "Mtolua_delete" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "${QV_TOLUA_OUTPUT} destroys an object in a way the rewrite does not know")
endif()
string(REPLACE "#include \"tolua++.h\"" "#include \"tolua++.h\"\n#include \"CCToluaBridge.h\"" code "${code}")
file(WRITE ${QV_TOLUA_OUTPUT} "${code}")
