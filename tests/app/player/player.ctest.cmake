# The player run as a process: exit codes and script errors on small projects, and the showcase.
set(QV_PLAYER_TEST_DATA ${CMAKE_SOURCE_DIR}/tests/data/app)

function(qv_player_test name)
  cmake_parse_arguments(T "" "CODE" "ARGS;EXPECT;REJECT" ${ARGN})
  string(REPLACE ";" "|" args "${T_ARGS}")
  string(REPLACE ";" "|" expect "${T_EXPECT}")
  string(REPLACE ";" "|" reject "${T_REJECT}")
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:qvplayer> "-DARGS=${args}" -DEXPECT_CODE=${T_CODE}
            "-DEXPECT_OUTPUT=${expect}" "-DREJECT_OUTPUT=${reject}" -P ${CMAKE_CURRENT_LIST_DIR}/RunPlayer.cmake)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "EGL_PLATFORM=surfaceless;SDL_AUDIODRIVER=dummy")
endfunction()

qv_player_test(app_player_os_exit_code CODE 3
  ARGS ${QV_PLAYER_TEST_DATA}/exit-project --headless --frames 100
  EXPECT "leaving at frame 3.*exit-project: APP_WILL_TERMINATE"
  REJECT "still running after os.exit" "stack traceback")

qv_player_test(app_player_main_script_error CODE 1
  ARGS ${QV_PLAYER_TEST_DATA}/error-project --headless --frames 100
  EXPECT "\\[LUA ERROR\\] [^\n]*main.lua:3: level 1 is missing" "stack traceback:" "checkLevel" "loadFirstLevel")

qv_player_test(app_player_handler_error CODE 1
  ARGS ${QV_PLAYER_TEST_DATA}/handler-error-project --headless --frames 5
  EXPECT "\\[LUA ERROR\\] [^\n]*main.lua:8: attempt to index local 'broken'" "stack traceback:")

qv_player_test(app_player_replaced_handler_error CODE 1
  ARGS ${QV_PLAYER_TEST_DATA}/replaced-handler-project --headless --frames 5
  EXPECT "\\[LUA ERROR\\] [^\n]*main.lua:8: update failed at frame 2")

# The showcase's menu opens its first screen, whose back square returns to the menu.
qv_player_test(app_player_showcase CODE 0
  ARGS ${CMAKE_SOURCE_DIR}/examples/showcase --headless --frames 30
       --input ${QV_PLAYER_TEST_DATA}/showcase-open-first-screen.txt
       --screenshot ${CMAKE_BINARY_DIR}/tests/app_showcase.png
  EXPECT "showcase: Colour layers"
  REJECT "stack traceback")
