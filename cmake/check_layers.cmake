cmake_minimum_required(VERSION 3.25)
# Fails when a source includes a header that its place in the order may not see. Every include form counts:
# quoted or angle-bracketed, with or without space after the '#', and quoted ones named from the including file's
# folder.
#
#   cmake -DSOURCE_DIR=<folder holding src/> [-DSTAMP=<file to touch on success>] -P cmake/check_layers.cmake
#
# The layers: each may include itself and the layers named after it. Every layer stands on base.
set(layer_base base)
set(layer_engine engine base)
set(layer_wire wire base)
set(layer_server server wire base)
set(layer_online online engine wire base)
set(layer_game game online engine wire base)
set(layer_apps apps game online engine wire server base)

# The game's folders from the bottom up. A file belongs to the longest folder that holds it, and may include only
# files of its own folder and of folders below it. Folders that do not exist yet keep their place.
set(game_order
    prelude.h
    ground
    player
    bots
    vehicles
    vehicles/older
    accounts
    match
    bots/economy
    bots/zombies
    editor/level
    editor/kit
    editor/game
    lobby
    start.h
    start.cpp)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The place of a path below src/game/ in game_order, or -1.
function(game_rank path out)
  set(best -1)
  set(best_length 0)
  set(rank 0)
  foreach(folder ${game_order})
    string(LENGTH "${folder}" length)
    if((path STREQUAL folder OR path MATCHES "^${folder}/") AND length GREATER best_length)
      set(best ${rank})
      set(best_length ${length})
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" layer "${source}")
  if(NOT DEFINED layer_${layer})
    continue()
  endif()
  if(layer STREQUAL "game")
    string(REGEX REPLACE "^game/" "" inside "${source}")
    game_rank("${inside}" source_rank)
    if(source_rank EQUAL -1)
      list(APPEND faults "src/${source}: its folder has no place in the game's order")
    endif()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" target "${line}")
    # A quoted include is first looked for beside the file, so "../match/x.h" and "hud/x.h" are named from src/.
    if(line MATCHES "include[ \t]*\"")
      get_filename_component(folder ${SOURCE_DIR}/src/${source} DIRECTORY)
      if(EXISTS ${folder}/${target})
        cmake_path(SET beside NORMALIZE ${folder}/${target})
        cmake_path(RELATIVE_PATH beside BASE_DIRECTORY ${SOURCE_DIR}/src OUTPUT_VARIABLE target)
      endif()
    endif()
    string(REGEX MATCH "^[^/]+" target_layer "${target}")
    if(NOT target MATCHES "/" OR NOT DEFINED layer_${target_layer})
      continue() # a library's header or the standard library's
    endif()
    if(NOT target_layer IN_LIST layer_${layer})
      list(APPEND faults "src/${source}: ${layer} may not include ${target}")
    elseif(layer STREQUAL "game" AND target_layer STREQUAL "game")
      string(REGEX REPLACE "^game/" "" target_inside "${target}")
      game_rank("${target_inside}" target_rank)
      if(target_rank GREATER source_rank)
        list(APPEND faults "src/${source}: a lower folder of the game may not include ${target}")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  foreach(fault ${faults})
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} includes against the order of the layers (docs/architecture.md)")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
