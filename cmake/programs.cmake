file(GLOB game_main CONFIGURE_DEPENDS src/apps/korvane.cpp)
file(GLOB server_main CONFIGURE_DEPENDS src/apps/korvane_server.cpp)
korvane_program(korvane SOURCES ${game_main} LAYERS game)
korvane_program(korvane-server SOURCES ${server_main} LAYERS server)
