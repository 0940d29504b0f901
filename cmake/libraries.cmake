# Debian's libraries; scripts/packages.txt lists the packages.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

foreach(library sdl=sdl2 bullet=bullet openal=openal freetype=freetype2 secret=libsecret-1 stb=stb enet=libenet
                curl=libcurl sqlite=sqlite3 openssl=openssl sodium=libsodium zip=libzip
                harfbuzz=harfbuzz)
  string(REPLACE "=" ";" pair ${library})
  list(POP_FRONT pair name package)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${package})
endforeach()

add_library(recast INTERFACE IMPORTED)
target_include_directories(recast INTERFACE /usr/include/recastnavigation)
target_link_libraries(recast INTERFACE Recast Detour DetourCrowd)
