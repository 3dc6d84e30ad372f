# Every dependency comes from Debian's packages (tools/install-deps); Box2D from its source package (QvBox2D.cmake).
find_package(PkgConfig REQUIRED)
# Scripts run on the Lua 5.1 interpreter, or with QV_LUAJIT on LuaJIT (the same C API; Debian's libluajit-5.1-dev).
option(QV_LUAJIT "Run scripts on LuaJIT instead of the Lua 5.1 interpreter" OFF)
if(QV_LUAJIT)
  set(QV_LUA_PACKAGE luajit)
else()
  set(QV_LUA_PACKAGE lua5.1)
endif()
pkg_check_modules(QVDEP REQUIRED IMPORTED_TARGET
  ${QV_LUA_PACKAGE} egl glesv2 sdl2 libpng libjpeg zlib minizip tinyxml2 freetype2 sqlite3 libgif)
# The transfer library and the audio mixer are opened on first use (engine/network/CCCurl, engine/audio/
# MixerAudioBackend, through CCSharedLibrary): only their headers are compiled against, and the file opened is the one
# the development link points to (its library name, in QV_<NAME>_LIBRARY).
function(qv_opened_library name package)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${package})
  list(GET ${name}_LINK_LIBRARIES 0 link)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${link} OUTPUT_VARIABLE headers ERROR_QUIET)
  if(NOT headers MATCHES "SONAME +([^\n ]+)")
    message(FATAL_ERROR "cannot read the library name of ${link}")
  endif()
  set(QV_${name}_LIBRARY "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(${name}_INCLUDE_DIRS ${${name}_INCLUDE_DIRS} PARENT_SCOPE)
endfunction()
qv_opened_library(CURL libcurl)
qv_opened_library(MIXER SDL2_mixer)
find_package(Threads REQUIRED)

add_library(qv_deps INTERFACE)
include(${CMAKE_CURRENT_LIST_DIR}/QvBox2D.cmake)
target_link_libraries(qv_deps INTERFACE PkgConfig::QVDEP qv::box2d Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(qv_deps INTERFACE ${CURL_INCLUDE_DIRS} ${MIXER_INCLUDE_DIRS})
add_library(qv::deps ALIAS qv_deps)
