# Fuzzers need clang, so they are built beside the rest and only on request: `cmake --build build --target fuzzers`.
find_program(FUZZ_COMPILER NAMES clang++ clang++-14)
if(NOT FUZZ_COMPILER)
  return()
endif()
add_custom_target(fuzzers)

# korvane_fuzzer(name SOURCES patterns under src/... PACKAGES pkg-config names...) builds tests/fuzz/<name>.cpp.
function(korvane_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PACKAGES")
  list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/)
  file(GLOB sources ${arg_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}.cpp)
  pkg_check_modules(${name} REQUIRED QUIET fmt ${arg_PACKAGES})
  add_custom_target(${name}
    COMMAND ${FUZZ_COMPILER} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
            -DGLM_FORCE_CTOR_INIT -DMSGPACK_NO_BOOST -I${CMAKE_SOURCE_DIR} -I${CMAKE_SOURCE_DIR}/src
            ${${name}_CFLAGS} ${sources} ${${name}_LDFLAGS}
            -o ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  add_dependencies(fuzzers ${name})
endfunction()

korvane_fuzzer(rich_text_fuzz
  SOURCES engine/ui/text/markup.cpp engine/ui/text/text_layout.cpp engine/ui/text/font.cpp engine/ui/text/icons.cpp
          engine/base/strings.cpp engine/base/list.cpp engine/math/color.cpp engine/math/scalars.cpp
  PACKAGES freetype2 harfbuzz)

set(message_sources wire/value.cpp wire/encoding.cpp wire/messages.cpp wire/byte_io.cpp)
korvane_fuzzer(request_fuzz SOURCES ${message_sources} wire/room/*.cpp)
korvane_fuzzer(reply_fuzz SOURCES ${message_sources} wire/view_states.cpp wire/server_info.cpp)
korvane_fuzzer(archive_fuzz SOURCES base/archive.cpp PACKAGES libzip)
korvane_fuzzer(account_fuzz
  SOURCES server/accounts/*.cpp server/http/*.cpp server/address_log.cpp base/database.cpp base/files.cpp base/log.cpp
          wire/form.cpp wire/account_protocol.cpp wire/account_replies.cpp wire/crypto/*.cpp wire/transport/address.cpp
  PACKAGES sqlite3 openssl libsodium libcurl spdlog libenet)
