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
  ${QV_LUA_PACKAGE} egl glesv2 sdl2 SDL2_mixer libpng libjpeg zlib minizip tinyxml2 freetype2 sqlite3 libgif)
# The transfer library is opened on first use (engine/network/CCCurl): only its header is compiled against, and its
# file name is the one its development link points to.
pkg_check_modules(QVCURL REQUIRED IMPORTED_TARGET libcurl)
list(GET QVCURL_LINK_LIBRARIES 0 qv_curl_link)
execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${qv_curl_link} OUTPUT_VARIABLE qv_curl_headers ERROR_QUIET)
string(REGEX MATCH "SONAME +([^\n ]+)" qv_curl_soname "${qv_curl_headers}")
set(QV_CURL_LIBRARY "${CMAKE_MATCH_1}")
if(NOT QV_CURL_LIBRARY)
  message(FATAL_ERROR "cannot read the library name of ${qv_curl_link}")
endif()
find_package(Threads REQUIRED)

add_library(qv_deps INTERFACE)
include(${CMAKE_CURRENT_LIST_DIR}/QvBox2D.cmake)
target_link_libraries(qv_deps INTERFACE PkgConfig::QVDEP qv::box2d Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(qv_deps INTERFACE ${QVCURL_INCLUDE_DIRS})
add_library(qv::deps ALIAS qv_deps)
