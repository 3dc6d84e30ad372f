# Box2D 2.4.1, built from Debian's source package as a static library with the project's own settings header
# (sources/physics/box2d-settings/b2_user_settings.h). The source is fetched once per build folder with
# `apt-get source box2d` (tools/install-deps adds the deb-src entry it needs) and unpacked under the build folder, so
# nothing of it reaches the project's tree.
set(QV_BOX2D_VERSION 2.4.1)
set(QV_BOX2D_FETCH_DIR ${CMAKE_BINARY_DIR}/_deps/box2d)
set(QV_BOX2D_SOURCE_DIR ${QV_BOX2D_FETCH_DIR}/box2d-${QV_BOX2D_VERSION})

if(NOT EXISTS ${QV_BOX2D_SOURCE_DIR}/src/CMakeLists.txt)
  message(STATUS "Fetching Debian's box2d source package")
  file(REMOVE_RECURSE ${QV_BOX2D_FETCH_DIR})
  file(MAKE_DIRECTORY ${QV_BOX2D_FETCH_DIR})
  # apt-get source verifies the files against the signed archive index and unpacks them with Debian's patches.
  execute_process(COMMAND apt-get source -q box2d
                  WORKING_DIRECTORY ${QV_BOX2D_FETCH_DIR}
                  RESULT_VARIABLE fetch_result
                  OUTPUT_VARIABLE fetch_output
                  ERROR_VARIABLE fetch_output)
  if(NOT fetch_result EQUAL 0)
    message(FATAL_ERROR "apt-get source box2d failed (run tools/install-deps as root to add Debian's deb-src entry):\n"
                        "${fetch_output}")
  endif()
  if(NOT EXISTS ${QV_BOX2D_SOURCE_DIR}/src/CMakeLists.txt)
    file(GLOB unpacked LIST_DIRECTORIES true ${QV_BOX2D_FETCH_DIR}/box2d-*)
    message(FATAL_ERROR "Debian's box2d source is not version ${QV_BOX2D_VERSION} (found: ${unpacked})")
  endif()
endif()

set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_DOCS OFF CACHE BOOL "" FORCE)
set(BOX2D_USER_SETTINGS OFF CACHE BOOL "" FORCE)
set(BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
add_subdirectory(${QV_BOX2D_SOURCE_DIR} ${CMAKE_BINARY_DIR}/_deps/box2d-build EXCLUDE_FROM_ALL SYSTEM)
# The settings header decides the layout of polygons and user data: the library and everything that includes Box2D
# must see the same one.
target_compile_definitions(box2d PUBLIC B2_USER_SETTINGS)
target_include_directories(box2d PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/sources/physics/box2d-settings>)
add_library(qv::box2d ALIAS box2d)
# Optimised builds inline the solver's square roots (nothing reads errno) and use -O3, which keeps IEEE results (no
# reassociation).
target_compile_options(box2d PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O3 -fno-math-errno>)
if(QV_SANITIZE)
  # b2Joint::Destroy reads the joint's type after running its destructor, which the dynamic-type check reports on
  # every destroyed joint; the other checks stay on for the library.
  target_compile_options(box2d PRIVATE -fno-sanitize=vptr)
endif()
