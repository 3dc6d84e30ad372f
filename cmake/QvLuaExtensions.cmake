# The Lua extension libraries that scripts require by name (bindings/LuaExtensions.h). The C modules are linked
# statically from the system's Lua 5.1 packages, so the library carries them wherever it goes; the socket library's
# script modules are compiled in as sources by qv_lua_extensions.

set(QV_LUA_EXTENSION_LIBRARIES)
foreach(name cjson zlib socket mime filesystem)
  find_library(QV_LUA_${name}_LIBRARY NAMES liblua5.1-${name}.a REQUIRED)
  list(APPEND QV_LUA_EXTENSION_LIBRARIES ${QV_LUA_${name}_LIBRARY})
endforeach()

find_path(QV_LUA_SCRIPT_DIR socket.lua PATHS /usr/share/lua/5.1 NO_DEFAULT_PATH REQUIRED)
set(QV_LUA_EMBEDDED_MODULES socket mime ltn12 socket/ftp socket/headers socket/http socket/mbox socket/smtp socket/tp
    socket/url)
set(QV_LUA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QvLuaEmbed.cmake)

function(qv_lua_extensions target)
  set(sources)
  foreach(module ${QV_LUA_EMBEDDED_MODULES})
    list(APPEND sources ${QV_LUA_SCRIPT_DIR}/${module}.lua)
  endforeach()
  string(REPLACE ";" "|" modules "${QV_LUA_EMBEDDED_MODULES}")
  set(output ${CMAKE_BINARY_DIR}/generated/LuaEmbeddedScripts.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DQV_EMBED_ROOT=${QV_LUA_SCRIPT_DIR} -DQV_EMBED_MODULES=${modules}
            -DQV_EMBED_OUTPUT=${output} -P ${QV_LUA_EMBED_SCRIPT}
    DEPENDS ${sources} ${QV_LUA_EMBED_SCRIPT}
    COMMENT "Compiling in the Lua script modules"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  # The C modules call into Lua and zlib, which come after them on the link line.
  target_link_libraries(${target} PUBLIC ${QV_LUA_EXTENSION_LIBRARIES} qv::deps)
endfunction()
