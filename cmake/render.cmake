# Compiles the renderer's shader programs into the engine and links the graphics libraries.
find_package(filament REQUIRED)
find_package(X11 REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS GLX)
find_program(MATC matc REQUIRED)

set(SHADERS ${PROJECT_SOURCE_DIR}/src/engine/render/shaders)
set(PROGRAMS ${PROJECT_BINARY_DIR}/programs)

# korvane_shader(<name> <shader file> <blending> [DEFINES NAME...] [VARIABLES name...])
function(korvane_shader NAME SOURCE BLENDING)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "DEFINES;VARIABLES")
  list(TRANSFORM arg_DEFINES PREPEND "#define ")
  list(JOIN arg_DEFINES "\n" DEFINES)
  list(TRANSFORM arg_VARIABLES REPLACE "(.+)" "\"\\1\"")
  list(JOIN arg_VARIABLES ", " VARIABLES)
  configure_file(${SHADERS}/program.mat.in ${PROGRAMS}/${NAME}.mat @ONLY)
  add_custom_command(
    OUTPUT ${PROGRAMS}/${NAME}.inc
    COMMAND ${MATC} -a opengl -p desktop -f header -o ${PROGRAMS}/${NAME}.inc ${PROGRAMS}/${NAME}.mat
    DEPENDS ${PROGRAMS}/${NAME}.mat ${SHADERS}/common.glsl ${SHADERS}/${SOURCE}.glsl
    COMMENT "Compiling program ${NAME}")
  set(PROGRAM_FILES ${PROGRAM_FILES} ${PROGRAMS}/${NAME}.inc PARENT_SCOPE)
  set(PROGRAM_ARRAYS "${PROGRAM_ARRAYS}static const std::uint8_t k${NAME}[] = {\n#include \"${NAME}.inc\"\n};\n" PARENT_SCOPE)
  set(PROGRAM_NAMES "${PROGRAM_NAMES}k${NAME}, " PARENT_SCOPE)
endfunction()

# In the order of gpu::Program.
set(LIT VARIABLES facing distant close)
korvane_shader(Lit lit opaque ${LIT})
korvane_shader(LitLamps lit opaque ${LIT} DEFINES LAMPS)
korvane_shader(LitHard lit opaque ${LIT} DEFINES SHADOWS)
korvane_shader(LitHardLamps lit opaque ${LIT} DEFINES SHADOWS LAMPS)
korvane_shader(LitSoft lit opaque ${LIT} DEFINES SHADOWS SOFT)
korvane_shader(LitSoftLamps lit opaque ${LIT} DEFINES SHADOWS SOFT LAMPS)
korvane_shader(LitPicture lit opaque ${LIT} DEFINES SHADOWS LAMPS PICTURE)
korvane_shader(LitBlended lit transparent ${LIT} DEFINES SHADOWS LAMPS PICTURE BLENDED)
korvane_shader(Effect effect transparent VARIABLES cover)
korvane_shader(Sky sky opaque)
korvane_shader(Depth depth opaque)
korvane_shader(Fill flat opaque)
korvane_shader(Copy flat opaque DEFINES PICTURE)
korvane_shader(Overlay flat transparent)
korvane_shader(OverlayPicture flat transparent DEFINES PICTURE)
korvane_shader(Blur blur opaque)
korvane_shader(Occlusion occlusion opaque)
korvane_shader(Finish finish opaque)
korvane_shader(FinishEffects finish opaque DEFINES EFFECTS)

configure_file(${SHADERS}/packages.cpp.in ${PROGRAMS}/packages.cpp @ONLY)
add_library(engine_programs STATIC ${PROGRAMS}/packages.cpp ${PROGRAM_FILES})
target_link_libraries(engine PRIVATE engine_programs filament::filament X11::X11 OpenGL::GLX)
