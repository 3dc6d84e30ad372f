# The player run as a process: exit codes and script errors on small projects, and the showcase.
set(QV_PLAYER_TEST_DATA ${CMAKE_SOURCE_DIR}/tests/data/app)

# ENV adds environment entries; AFTER names tests that must run first (they share a save folder).
function(qv_player_test name)
  cmake_parse_arguments(T "" "CODE;FILE" "ARGS;EXPECT;REJECT;ENV;AFTER;SAME;DIFFERENT;FILE_EXPECT" ${ARGN})
  string(REPLACE ";" "|" args "${T_ARGS}")
  string(REPLACE ";" "|" same "${T_SAME}")
  string(REPLACE ";" "|" different "${T_DIFFERENT}")
  string(REPLACE ";" "|" file_expect "${T_FILE_EXPECT}")
  string(REPLACE ";" "|" expect "${T_EXPECT}")
  string(REPLACE ";" "|" reject "${T_REJECT}")
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DPLAYER=$<TARGET_FILE:qvplayer> "-DARGS=${args}" -DEXPECT_CODE=${T_CODE}
            "-DEXPECT_OUTPUT=${expect}" "-DREJECT_OUTPUT=${reject}" "-DSAME_FILES=${same}"
            "-DDIFFERENT_FILES=${different}" "-DFILE=${T_FILE}" "-DFILE_EXPECT=${file_expect}" -P ${CMAKE_CURRENT_LIST_DIR}/RunPlayer.cmake)
  # The sanitizers' exit-time leak check can misread the thread-local blocks of the GL driver's libraries, which are
  # opened at run time, and crash; the player keeps none of its memory there.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
                       "EGL_PLATFORM=surfaceless;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=intercept_tls_get_addr=0;${T_ENV}")
  if(T_AFTER)
    set_tests_properties(${name} PROPERTIES DEPENDS "${T_AFTER}")
  endif()
endfunction()

# Prints come out line by line, in order with the log lines, though the output is a pipe.
qv_player_test(app_player_os_exit_code CODE 3
  ARGS ${QV_PLAYER_TEST_DATA}/exit-project --headless --frames 100
  EXPECT "leaving at frame 3\nAppDelegate: the application will terminate\nexit-project: APP_WILL_TERMINATE"
  REJECT "still running after os.exit" "stack traceback")

qv_player_test(app_player_main_script_error CODE 1
  ARGS ${QV_PLAYER_TEST_DATA}/error-project --headless --frames 100
  EXPECT "\\[LUA ERROR\\] [^\n]*main.lua:3: level 1 is missing" "stack traceback:" "checkLevel" "loadFirstLevel")

qv_player_test(app_player_handler_error CODE 1
  ARGS ${QV_PLAYER_TEST_DATA}/handler-error-project --headless --frames 5
  EXPECT "\\[LUA ERROR\\] [^\n]*main.lua:8: attempt to index local 'broken'" "stack traceback:")

# Started with a relative project folder, the startup file and the search paths are absolute.
qv_player_test(app_player_relative_project CODE 0
  ARGS paths-project --headless --frames 2
  EXPECT "paths-project: startup /[^\n]*/paths-project/scripts/main.lua" "paths-project: search /"
  REJECT "stack traceback")
set_tests_properties(app_player_relative_project PROPERTIES WORKING_DIRECTORY ${QV_PLAYER_TEST_DATA})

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

# A main script that only schedules a function sees it run, with no scene ever shown.
qv_player_test(app_player_ticks_before_any_scene CODE 7
  ARGS ${QV_PLAYER_TEST_DATA}/sceneless-project --headless --frames 30
  EXPECT "sceneless-project: ticked 5 times before any scene"
  REJECT "script archive")

# A project without a framework archive starts quietly; a damaged one is reported and the main script still runs.
qv_player_test(app_player_damaged_archive CODE 4
  ARGS ${QV_PLAYER_TEST_DATA}/damaged-archive-project --headless --frames 5
  EXPECT "\\[LUA ERROR\\] res/framework_precompiled.zip is not a zip archive" "the main script ran")

# Two projects keep separate user defaults in their own folders under the data home; --save-dir moves one elsewhere.
set(QV_SAVE_HOME ${CMAKE_BINARY_DIR}/tests/save-home)
add_test(NAME app_player_save_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${QV_SAVE_HOME})
set_tests_properties(app_player_save_clean PROPERTIES FIXTURES_SETUP player_save_home)
qv_player_test(app_player_save_first CODE 0
  ARGS ${QV_PLAYER_TEST_DATA}/save-a --headless --frames 5 ENV XDG_DATA_HOME=${QV_SAVE_HOME}
  EXPECT "save-a: owner was '' in [^\n]*/save-home/qvframework/save-a/")
qv_player_test(app_player_save_other_project CODE 0
  ARGS ${QV_PLAYER_TEST_DATA}/save-b --headless --frames 5 ENV XDG_DATA_HOME=${QV_SAVE_HOME}
  AFTER app_player_save_first
  EXPECT "save-b: owner was '' in [^\n]*/save-home/qvframework/save-b/")
qv_player_test(app_player_save_again CODE 0
  ARGS ${QV_PLAYER_TEST_DATA}/save-a/ --headless --frames 5 ENV XDG_DATA_HOME=${QV_SAVE_HOME}
  AFTER app_player_save_other_project
  EXPECT "save-a: owner was 'save-a' in [^\n]*/save-home/qvframework/save-a/")
qv_player_test(app_player_save_dir_option CODE 0
  ARGS ${QV_PLAYER_TEST_DATA}/save-a --headless --frames 5 --save-dir ${QV_SAVE_HOME}/elsewhere
  ENV XDG_DATA_HOME=${QV_SAVE_HOME} AFTER app_player_save_again
  EXPECT "save-a: owner was '' in [^\n]*/save-home/elsewhere/")
set_tests_properties(app_player_save_first app_player_save_other_project app_player_save_again
                     app_player_save_dir_option PROPERTIES FIXTURES_REQUIRED player_save_home)

# Screenshots of chosen frames in one run: the red frame, the blue one and the last frame (--screenshot) as well.
set(QV_SHOTS ${CMAKE_BINARY_DIR}/tests/player-shots)
qv_player_test(app_player_screenshots_at_frames CODE 0
  ARGS ${QV_PLAYER_TEST_DATA}/colour-frames-project --headless --frames 21 --size 32x32
       --screenshot-at 2:${QV_SHOTS}/red.png --screenshot-at 20:${QV_SHOTS}/blue.png
       --screenshot ${QV_SHOTS}/last.png --screenshot-at 30:${QV_SHOTS}/never.png
  SAME ${QV_SHOTS}/blue.png ${QV_SHOTS}/last.png
  DIFFERENT ${QV_SHOTS}/red.png ${QV_SHOTS}/blue.png
  EXPECT "game ended before frame 30, so no screenshot was written to [^\n]*never.png")

# Recording takes a window's touches; a headless run is refused before it starts.
qv_player_test(app_player_record_needs_window CODE 2
  ARGS ${QV_PLAYER_TEST_DATA}/sceneless-project --headless --record ${CMAKE_BINARY_DIR}/tests/never-recorded.txt
  EXPECT "record writes a window's touches; a headless run has none")

# Live reload: each project rewrites its own main script while running from a copy in the build tree; the next scan
# starts the game again in the same process. A failing new version keeps the player running to its frame limit.
foreach(kind good error)
  add_test(NAME app_player_reload_${kind}_copy
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${QV_PLAYER_TEST_DATA}/reload-${kind}-project
            ${CMAKE_BINARY_DIR}/tests/reload-${kind}-project)
  set_tests_properties(app_player_reload_${kind}_copy PROPERTIES FIXTURES_SETUP player_reload_${kind})
endforeach()
qv_player_test(app_player_reload_good CODE 5
  ARGS ${CMAKE_BINARY_DIR}/tests/reload-good-project --headless --watch --frames 200
  EXPECT "the first version ran\nqvplayer: the project changed; the game starts again\nAppDelegate: the application will terminate\nreload-good-project: the second version runs in the same process"
  REJECT "LUA ERROR")
qv_player_test(app_player_reload_error CODE 1
  ARGS ${CMAKE_BINARY_DIR}/tests/reload-error-project --headless --watch --frames 60
       --screenshot ${CMAKE_BINARY_DIR}/tests/reload-error-screen.png
  SAME ${CMAKE_BINARY_DIR}/tests/reload-error-screen.png
  EXPECT "the first version ran" "the game starts again" "\\[LUA ERROR\\] [^\n]*broken by the second version")
set_tests_properties(app_player_reload_good PROPERTIES FIXTURES_REQUIRED player_reload_good)
set_tests_properties(app_player_reload_error PROPERTIES FIXTURES_REQUIRED player_reload_error)

# The log goes to "debug.log" in the save folder; without the console it goes nowhere else, while prints still do.
qv_player_test(app_player_log_to_file_without_console CODE 0
  ARGS ${QV_PLAYER_TEST_DATA}/save-b --headless --frames 5 --save-dir ${CMAKE_BINARY_DIR}/tests/log-save --no-console
  FILE ${CMAKE_BINARY_DIR}/tests/log-save/debug.log
  FILE_EXPECT "AppDelegate: the application will terminate"
  EXPECT "save-b: owner was"
  REJECT "AppDelegate")

# The first game of docs/first-game.md plays one replayed round: the title, the game, and the title again with the
# score kept as the high score (its user defaults start empty).
set(QV_FIRST_GAME ${CMAKE_BINARY_DIR}/tests/first-game)
qv_player_test(app_player_first_game CODE 0
  ARGS ${CMAKE_SOURCE_DIR}/examples/first-game --headless --frames 520 --save-dir ${QV_FIRST_GAME}/save
       --input ${QV_PLAYER_TEST_DATA}/first-game-round.txt --screenshot-at 5:${QV_FIRST_GAME}/title.png
       --screenshot-at 300:${QV_FIRST_GAME}/game.png --screenshot ${QV_FIRST_GAME}/title-again.png
  FILE ${QV_FIRST_GAME}/save/UserDefault.xml FILE_EXPECT "highScore"
  DIFFERENT ${QV_FIRST_GAME}/title.png ${QV_FIRST_GAME}/game.png
  EXPECT "first-game: title, high score 0\nfirst-game: playing\nfirst-game: score 1\n"
         "first-game: game over with [1-9][0-9]*\nfirst-game: title, high score [1-9]"
  REJECT "LUA ERROR" "no mass")

# The effects collection screen opens, takes its touches and returns to the menu without a script error.
qv_player_test(app_player_showcase_collection CODE 0
  ARGS ${CMAKE_SOURCE_DIR}/examples/showcase --headless --frames 150
       --input ${QV_PLAYER_TEST_DATA}/showcase-collection.txt
  EXPECT "showcase: Effects collection"
  REJECT "LUA ERROR")
