enable_testing()
include(GoogleTest)

# Test code is hardly ever the slow part of a test, so it is built without optimisation and shares one header.
korvane_sources(sources tests/support)
add_library(test_support OBJECT ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(test_support PUBLIC -O0)
target_link_libraries(test_support PUBLIC GTest::gmock fmt::fmt)
target_precompile_headers(test_support PRIVATE <engine/engine.h> <gmock/gmock.h> ${KORVANE_STANDARD_HEADERS})

function(korvane_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LAYERS")
  korvane_sources(sources ${arg_FOLDERS})
  korvane_program(${name} SOURCES ${sources} LAYERS ${arg_LAYERS})
  target_link_libraries(${name} PRIVATE test_support PkgConfig::enet)
  target_precompile_headers(${name} REUSE_FROM test_support)
  # One process for each test: the game keeps state in statics.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

korvane_tests(engine_tests FOLDERS tests/base tests/engine LAYERS engine)
korvane_tests(online_tests FOLDERS tests/wire tests/online LAYERS online server)
korvane_tests(server_tests FOLDERS tests/server LAYERS online server)
add_dependencies(server_tests korvane-server)
korvane_tests(game_tests FOLDERS tests/game LAYERS game server)
korvane_tests(journeys FOLDERS tests/journeys LAYERS online server)

korvane_sources(sources tests/pilot)
korvane_program(korvane-pilot SOURCES ${sources} LAYERS game)
target_compile_options(korvane-pilot PRIVATE ${KORVANE_GAME_OPTIMIZATION})
target_precompile_headers(korvane-pilot REUSE_FROM game)
add_dependencies(journeys korvane-pilot korvane)

korvane_sources(sources bench)
korvane_program(korvane-bench SOURCES ${sources} tests/support/temporary_folder.cpp LAYERS game server)
target_link_libraries(korvane-bench PRIVATE benchmark::benchmark PkgConfig::enet)

# Each file of tests/tools is a small program for looking at content.
file(GLOB tools CONFIGURE_DEPENDS tests/tools/*.cpp)
foreach(tool ${tools})
  get_filename_component(name ${tool} NAME_WE)
  korvane_program(${name} SOURCES ${tool} LAYERS game)
endforeach()

# The order of the layers and of the game's folders is checked on every build; these show what the check refuses.
foreach(case "engine_into_game=src/engine/render/view.h: engine may not include game/player"
             "base_into_engine=src/base/log.h: base may not include engine/base"
             "upward=src/game/ground/events/event_handler.h: a lower folder of the game may not include game/match"
             "unplaced=src/game/gadgets/gadget.h: its folder has no place"
             "relative=src/game/ground/events/event_handler.h: a lower folder of the game may not include game/match"
             "in_order=")
  string(REPLACE "=" ";" pair "${case}")
  list(POP_FRONT pair fixture expected)
  add_test(NAME Layers.${fixture} COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/tests/assets/layers/${fixture}
                                          -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake)
  if(expected)
    # The faults are printed only when the check fails.
    set_tests_properties(Layers.${fixture} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
  endif()
endforeach()
