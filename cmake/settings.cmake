# Compiler settings, and the functions that make layers and programs.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(KORVANE_GAME_OPTIMIZATION -O1 CACHE STRING "Optimisation of the game layer, which is rebuilt most often")

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths and these allowances let checkouts share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-pipe -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
include_directories(${CMAKE_SOURCE_DIR}/src)

set(KORVANE_STANDARD_HEADERS <deque> <numeric> <set> <span> <unordered_map> <unordered_set>)

function(korvane_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A layer is a folder of src/ and the layers below it. Whoever links it gets all of its objects, because components
# register themselves and nothing else refers to them.
function(korvane_layer name)
  korvane_sources(sources src/${name})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads)
  set_property(TARGET ${name} PROPERTY KORVANE_LAYERS ${name})
  foreach(below ${ARGN})
    get_target_property(layers ${below} KORVANE_LAYERS)
    set_property(TARGET ${name} APPEND PROPERTY KORVANE_LAYERS ${layers})
  endforeach()
endfunction()

# korvane_program(name SOURCES files... LAYERS layers...)
function(korvane_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LAYERS")
  add_executable(${name} ${arg_SOURCES} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  foreach(layer ${arg_LAYERS})
    get_target_property(layers ${layer} KORVANE_LAYERS)
    list(APPEND all ${layers})
  endforeach()
  list(REMOVE_DUPLICATES all)
  target_link_libraries(${name} PRIVATE ${all})
endfunction()
