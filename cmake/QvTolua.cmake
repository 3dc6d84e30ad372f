# tolua++ binding modules: qv_tolua(TARGET NAME PKG) turns PKG into <build>/tolua/NAME.cpp, with the opener
# tolua_NAME_open, and compiles it into TARGET. The file is generated at build time and never committed.
#
# The generated code is rewritten so that objects derived from CCObject are pushed through the script engine's
# identity push (CCToluaBridge.h): a script value that outlives its native object must go stale, not dangle.

find_program(QV_TOLUA_EXECUTABLE NAMES tolua++5.1 tolua++ REQUIRED)
find_library(QV_TOLUA_LIBRARY NAMES libtolua++5.1.a tolua++5.1 REQUIRED)
find_path(QV_TOLUA_INCLUDE_DIR tolua++.h REQUIRED)

add_library(qv_tolua STATIC IMPORTED GLOBAL)
set_target_properties(qv_tolua PROPERTIES IMPORTED_LOCATION ${QV_TOLUA_LIBRARY}
                                          INTERFACE_INCLUDE_DIRECTORIES ${QV_TOLUA_INCLUDE_DIR})
add_library(qv::tolua ALIAS qv_tolua)

set(QV_TOLUA_REWRITE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/QvToluaRewrite.cmake)

# The files a package pulls in with $cfile, $hfile, $pfile, $lfile or $ifile, relative to the package's folder.
function(qv_tolua_inputs out pkg)
  get_filename_component(pkg_dir ${pkg} DIRECTORY)
  set(inputs ${pkg})
  file(STRINGS ${pkg} lines REGEX "^[ \t]*\\$[chpli]file[ \t]")
  foreach(line ${lines})
    if(line MATCHES "\\$[chpli]file[ \t]+[\"<]([^\">]+)[\">]")
      set(included ${CMAKE_MATCH_1})
      if(NOT IS_ABSOLUTE ${included})
        set(included ${pkg_dir}/${included})
      endif()
      list(APPEND inputs ${included})
    endif()
  endforeach()
  set(${out} ${inputs} PARENT_SCOPE)
endfunction()

function(qv_tolua target name pkg)
  get_filename_component(pkg ${pkg} ABSOLUTE)
  get_filename_component(pkg_dir ${pkg} DIRECTORY)
  qv_tolua_inputs(inputs ${pkg})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pkg})
  set(output ${CMAKE_BINARY_DIR}/tolua/${name}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tolua
    # tolua++ exits with 0 even when the package does not parse; it then writes nothing, which the fix step reports.
    COMMAND ${CMAKE_COMMAND} -E rm -f ${output}
    COMMAND ${QV_TOLUA_EXECUTABLE} -n ${name} -o ${output} ${pkg}
    COMMAND ${CMAKE_COMMAND} -DQV_TOLUA_OUTPUT=${output} -P ${QV_TOLUA_REWRITE_SCRIPT}
    DEPENDS ${inputs} ${QV_TOLUA_REWRITE_SCRIPT}
    WORKING_DIRECTORY ${pkg_dir}
    COMMENT "tolua++ ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} PRIVATE ${pkg_dir})
  # Generated code is not ours to keep warning-free.
  set_source_files_properties(${output} PROPERTIES COMPILE_OPTIONS "-w")
endfunction()
