# The portable Linux game: the same tree configured with GLINTFALL_PORTABLE
# (make portable). It builds one glintfall that carries SDL2, Dear ImGui
# and the C++ runtime inside and needs of the system only glibc
# (Debian 12's or newer) and what any desktop has: the X11 or Wayland client
# libraries and the sound server's, which SDL opens when it finds them. And
# the .tar.gz for players; no tests, no benchmarks, no tools.

include(tools/host_embed_tool.cmake)
include(packaging/static_libraries.cmake)
include(packaging/release_time.cmake)

# What players get: without the tests' own switches. The backend reaches
# the X server only through SDL, so that a desktop with Wayland alone runs
# the game too. The sound goes to a PulseAudio or PipeWire server through
# libpulse, opened at run time where it is, as in the Debian package, and to
# SDL's own device without one.
set(GLINTFALL_TESTS OFF)
set(GLINTFALL_SERVER_SOUND ON)
set(GLINTFALL_X_RENDER_PROBE OFF)
set(GLINTFALL_X_HELD_KEYS OFF)
foreach(dir assets state game draw present platform app desktop)
    add_subdirectory(${dir})
endforeach()

# Stripped: players get no symbols.
set_target_properties(glintfall PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(glintfall PRIVATE -static-libstdc++ -static-libgcc -s)

# The archive for players: the game, its menu entry and icon, its licence
# and a short read-me.
set(folder_name glintfall-${PROJECT_VERSION}-linux-x86_64)
set(archive ${CMAKE_BINARY_DIR}/${folder_name}.tar.gz)
set(folder ${CMAKE_BINARY_DIR}/portable)
set(id org.glintfall.Glintfall)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.in ${folder}/README @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${folder}/LICENSE COPYONLY)
# The menu bar's lettering is built in from DejaVu Sans, under its own licence.
configure_file(${CMAKE_SOURCE_DIR}/packaging/DejaVu-LICENSE.txt ${folder}/DejaVu-LICENSE.txt
               COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${id}.desktop ${folder}/${id}.desktop COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/assets/icon-256.png ${folder}/${id}.png COPYONLY)
add_custom_command(
    OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:glintfall> ${folder}/glintfall
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/pack.sh ${archive} ${folder} ${folder_name}
    DEPENDS glintfall ${folder}/README ${folder}/LICENSE ${folder}/DejaVu-LICENSE.txt
            ${folder}/${id}.desktop
            ${folder}/${id}.png ${CMAKE_SOURCE_DIR}/scripts/pack.sh ${release_time_file}
    COMMENT "Packing ${folder_name}.tar.gz"
    VERBATIM)
add_custom_target(portable_archive ALL DEPENDS ${archive})
