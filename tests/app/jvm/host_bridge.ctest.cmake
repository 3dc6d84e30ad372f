# The host bridge inside a real JVM: the driver (HostBridgeCheck.java) loads libqvgame.so and a test-only probe library
# linked against it, calls the Java natives as the host does and checks what they did to the engine.
find_package(Java REQUIRED COMPONENTS Development Runtime)
set(QV_JVM_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QV_JVM_HOST_CLASSES ${CMAKE_BINARY_DIR}/host/classes)

add_library(qvgame_probe SHARED ${QV_JVM_TEST_DIR}/NativeProbe.cpp)
target_include_directories(qvgame_probe PRIVATE ${QV_JNI_INCLUDE_DIRS}
  $<TARGET_PROPERTY:qvengine,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:PkgConfig::QVDEP,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(qvgame_probe PRIVATE qvgame)
set_target_properties(qvgame_probe PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/host)
qv_warnings(qvgame_probe)

file(GLOB_RECURSE QV_JVM_TEST_JAVA CONFIGURE_DEPENDS ${QV_JVM_TEST_DIR}/*.java)
set(QV_JVM_TEST_CLASSES ${CMAKE_BINARY_DIR}/host/test-classes)
add_custom_command(OUTPUT ${QV_JVM_TEST_CLASSES}/.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QV_JVM_TEST_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} -cp ${QV_JVM_HOST_CLASSES} -d ${QV_JVM_TEST_CLASSES} ${QV_JVM_TEST_JAVA}
  COMMAND ${CMAKE_COMMAND} -E touch ${QV_JVM_TEST_CLASSES}/.stamp
  DEPENDS ${QV_JVM_TEST_JAVA} qvgame_java
  COMMENT "javac host bridge test")
add_custom_target(qvgame_jvm_test ALL DEPENDS ${QV_JVM_TEST_CLASSES}/.stamp qvgame_probe)

set(QV_JVM_TEST_ENV "EGL_PLATFORM=surfaceless" "SDL_AUDIODRIVER=dummy")
if(QV_SANITIZE)
  # The java launcher is not instrumented, so the sanitizer runtime must be loaded first; the JVM uses SIGSEGV itself
  # and never frees much of what it allocates.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE QV_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND QV_JVM_TEST_ENV "LD_PRELOAD=${QV_ASAN_RUNTIME}"
       "ASAN_OPTIONS=detect_leaks=0:handle_segv=0:allow_user_segv_handler=1")
endif()
add_test(NAME app_jvm_host_bridge
  COMMAND ${Java_JAVA_EXECUTABLE} -Xint -cp ${QV_JVM_HOST_CLASSES}:${QV_JVM_TEST_CLASSES}
          org.qvframework.test.HostBridgeCheck $<TARGET_FILE:qvgame> $<TARGET_FILE:qvgame_probe>
          ${CMAKE_SOURCE_DIR}/tests/data/app/jvm-project ${CMAKE_BINARY_DIR}/host/jvm-writable)
set_tests_properties(app_jvm_host_bridge PROPERTIES ENVIRONMENT "${QV_JVM_TEST_ENV}")
