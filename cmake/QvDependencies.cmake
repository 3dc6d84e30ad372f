# Every dependency comes from Debian's packages (tools/install-deps).
find_package(PkgConfig REQUIRED)
pkg_check_modules(QVDEP REQUIRED IMPORTED_TARGET
  lua5.1 egl glesv2 sdl2 SDL2_mixer libpng libjpeg zlib minizip tinyxml2 freetype2 libcurl sqlite3 box2d libgif)
find_package(Threads REQUIRED)

add_library(qv_deps INTERFACE)
target_link_libraries(qv_deps INTERFACE PkgConfig::QVDEP Threads::Threads ${CMAKE_DL_LIBS})
add_library(qv::deps ALIAS qv_deps)
