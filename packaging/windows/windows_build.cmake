# The Windows game: the same tree configured with the MinGW-w64 toolchain
# (make windows). It builds the rules, the drawing, the presentation, the
# shell and the SDL desktop backend into one glintfall.exe that needs no DLL
# beside it, and the zip for players; no tests, no benchmarks, no tools.

include(tools/host_embed_tool.cmake)

include(packaging/static_libraries.cmake)
include(packaging/release_time.cmake)

# What players get: without the tests' own switches.
set(GLINTFALL_TESTS OFF)
foreach(dir assets state game draw present platform app desktop)
    add_subdirectory(${dir})
endforeach()

# The icons the asset generator drew, as one icon resource of all sizes; the
# largest is kept as PNG, as Windows expects at 256 pixels.
set(icon ${CMAKE_BINARY_DIR}/glintfall.ico)
set(icon_pngs)
foreach(size 32 64 128)
    list(APPEND icon_pngs ${CMAKE_SOURCE_DIR}/assets/icon-${size}.png)
endforeach()
add_custom_command(
    OUTPUT ${icon}
    COMMAND icotool -c -o ${icon} ${icon_pngs} -r ${CMAKE_SOURCE_DIR}/assets/icon-256.png
    DEPENDS ${icon_pngs} ${CMAKE_SOURCE_DIR}/assets/icon-256.png
    COMMENT "Gathering the icons into glintfall.ico"
    VERBATIM)
# The game is defined in another folder, which cannot run this folder's
# commands itself.
add_custom_target(windows_icon DEPENDS ${icon})

# The icon, the version (the project's one version) and the manifest that
# declares the game DPI-aware.
set(GLINTFALL_YEAR 2026)
configure_file(${CMAKE_CURRENT_LIST_DIR}/glintfall.rc.in ${CMAKE_BINARY_DIR}/glintfall.rc @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/glintfall.manifest.in ${CMAKE_BINARY_DIR}/glintfall.manifest
               @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/glintfall.rc PROPERTIES
    OBJECT_DEPENDS "${icon};${CMAKE_BINARY_DIR}/glintfall.manifest")

# A program of the GUI subsystem (no console window), linked statically: the
# C and C++ runtimes too, so that only Windows' own DLLs are needed.
# Stripped: players get no symbols.
set_target_properties(glintfall PROPERTIES WIN32_EXECUTABLE ON
                                           RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_sources(glintfall PRIVATE ${CMAKE_BINARY_DIR}/glintfall.rc)
add_dependencies(glintfall windows_icon)
# No time stamp in the program's header: the same commit gives the same
# bytes.
target_link_options(glintfall PRIVATE -static -s -Wl,--no-insert-timestamp)

# The zip for players: the game, its licence, the licence of the menu bar's
# built-in font and a short read-me with Windows line ends, packed the same
# way whenever it is packed.
set(zip_name glintfall-${PROJECT_VERSION}-windows-x64.zip)
set(zip_folder ${CMAKE_BINARY_DIR}/zip)
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${zip_folder}/README.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${zip_folder}/LICENSE NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/packaging/DejaVu-LICENSE.txt ${zip_folder}/DejaVu-LICENSE.txt
               NEWLINE_STYLE CRLF)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${zip_name}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:glintfall> ${zip_folder}/glintfall.exe
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/pack.sh ${CMAKE_BINARY_DIR}/${zip_name} ${zip_folder} .
    DEPENDS glintfall ${zip_folder}/README.txt ${zip_folder}/LICENSE
            ${zip_folder}/DejaVu-LICENSE.txt ${CMAKE_SOURCE_DIR}/scripts/pack.sh ${release_time_file}
    COMMENT "Packing ${zip_name}"
    VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${CMAKE_BINARY_DIR}/${zip_name})
