# Shared build helpers.

# Every .cpp under DIR, re-globbed when files are added or removed.
function(qv_glob_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Engine headers are included by their folder-less names ("CCNode.h"), so every engine folder is an include dir.
function(qv_engine_include_dirs target)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/engine/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      target_include_directories(${target} PUBLIC ${child})
    endif()
  endforeach()
endfunction()

function(qv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Check messages name the source path relative to the project root.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)

if(QV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
