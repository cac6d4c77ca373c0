# Gathers everything the game loads into assets/ beside the binaries.
set(CINDERLINE_ASSETS "${PROJECT_BINARY_DIR}/assets")
set(CINDERLINE_CONTENT "${PROJECT_SOURCE_DIR}/content")

find_program(RSVG_PROGRAM rsvg-convert REQUIRED)
foreach(program abc2midi mftext fluidsynth sox)
  find_program(${program}_PROGRAM ${program} REQUIRED)
endforeach()
find_file(CINDERLINE_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
find_file(CINDERLINE_FONT Mplus2-Black.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/mplus REQUIRED)

file(MAKE_DIRECTORY "${CINDERLINE_ASSETS}/fonts")
configure_file("${CINDERLINE_FONT}" "${CINDERLINE_ASSETS}/fonts/Mplus2-Black.otf" COPYONLY)
# Links, so that a designer's edit shows at the next launch without a build.
foreach(folder data shaders)
  file(CREATE_LINK "${CINDERLINE_CONTENT}/${folder}" "${CINDERLINE_ASSETS}/${folder}" SYMBOLIC)
endforeach()

# What rsvg-convert writes is written again in the form that the game reads fastest.
add_executable(repack_png tools/assets/repack_png.cpp)
target_link_libraries(repack_png PRIVATE PkgConfig::stb ZLIB::ZLIB)

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS "${CINDERLINE_CONTENT}/art/*")
# The list is an input too, so that deleting a sheet deletes its sprites.
file(CONFIGURE OUTPUT art_sources.txt CONTENT "${art_sources}")
add_custom_command(
  OUTPUT "${CINDERLINE_ASSETS}/sprites/index.txt"
  COMMAND Python3::Interpreter tools/assets/build_art.py content/art "${CINDERLINE_ASSETS}/sprites"
          "${PROJECT_BINARY_DIR}/art_digests.json" $<TARGET_FILE:repack_png>
  DEPENDS ${art_sources} "${PROJECT_BINARY_DIR}/art_sources.txt" "${PROJECT_SOURCE_DIR}/tools/assets/build_art.py"
          repack_png
          "${PROJECT_SOURCE_DIR}/tools/assets/sheets.py" "${PROJECT_SOURCE_DIR}/tools/assets/incremental.py"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Rasterising the art")
add_custom_target(art ALL DEPENDS "${CINDERLINE_ASSETS}/sprites/index.txt")

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS "${CINDERLINE_CONTENT}/sound/*")
file(CONFIGURE OUTPUT sound_sources.txt CONTENT "${sound_sources}")
add_custom_command(
  OUTPUT "${CINDERLINE_ASSETS}/sound/index.txt"
  COMMAND Python3::Interpreter tools/assets/build_sound.py content/sound "${CINDERLINE_ASSETS}/sound"
          "${PROJECT_BINARY_DIR}/sound_digests.json" "${CINDERLINE_SOUNDFONT}"
  DEPENDS ${sound_sources} "${PROJECT_BINARY_DIR}/sound_sources.txt" "${PROJECT_SOURCE_DIR}/tools/assets/build_sound.py"
          "${PROJECT_SOURCE_DIR}/tools/assets/incremental.py"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Recording the music and the effects")
add_custom_target(sound ALL DEPENDS "${CINDERLINE_ASSETS}/sound/index.txt")

add_custom_target(assets)
add_dependencies(assets art sound)
