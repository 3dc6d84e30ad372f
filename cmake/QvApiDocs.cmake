# The script API reference: docs/api/ is written from the binding packages at build time by tools/apidoc/qv-apidoc,
# one page per module in the binding table's order. Pages are rewritten only when their text changes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE QV_API_PKGS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/engine/*.pkg ${CMAKE_SOURCE_DIR}/bindings/*.pkg ${CMAKE_SOURCE_DIR}/widget/*.pkg
     ${CMAKE_SOURCE_DIR}/sources/*.pkg ${CMAKE_SOURCE_DIR}/utils/*.pkg ${CMAKE_SOURCE_DIR}/update/*.pkg
     ${CMAKE_SOURCE_DIR}/gesture/*.pkg ${CMAKE_SOURCE_DIR}/ccb/*.pkg ${CMAKE_SOURCE_DIR}/nodes/*.pkg
     ${CMAKE_SOURCE_DIR}/actions/*.pkg)
set(QV_API_TABLE ${CMAKE_SOURCE_DIR}/bindings/CustomLuaBinding.cpp)
set(QV_API_TOOL ${CMAKE_SOURCE_DIR}/tools/apidoc/qv-apidoc)
set(QV_API_STAMP ${CMAKE_BINARY_DIR}/api-docs.stamp)
add_custom_command(
  OUTPUT ${QV_API_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${QV_API_TOOL} ${CMAKE_SOURCE_DIR}/docs/api ${QV_API_TABLE}
          ${CMAKE_SOURCE_DIR}/engine/luabind/QVEngine.pkg ${QV_API_PKGS}
  COMMAND ${CMAKE_COMMAND} -E touch ${QV_API_STAMP}
  DEPENDS ${QV_API_TOOL} ${QV_API_TABLE} ${QV_API_PKGS}
  COMMENT "script API reference (docs/api)"
  VERBATIM)
add_custom_target(qv_api_docs ALL DEPENDS ${QV_API_STAMP})
