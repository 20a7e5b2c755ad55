# platform_shell: window 1 with its events and message boxes, the menu bar
# (Dear ImGui), the keyboard, the desktops, the clock and the flip.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

# Debian's libimgui-dev ships the SDL backends as sources among its examples.
# Machines that leave documentation out get them from the package itself, at
# the version installed, when the build first needs them.
set(IMGUI_BACKENDS_DIR /usr/share/doc/libimgui-dev/examples/backends
    CACHE PATH "Folder holding imgui_impl_sdl.cpp and imgui_impl_sdlrenderer.cpp")
set(imgui_backend_names imgui_impl_sdl.cpp imgui_impl_sdlrenderer.cpp)
if(EXISTS ${IMGUI_BACKENDS_DIR}/imgui_impl_sdl.cpp
   AND EXISTS ${IMGUI_BACKENDS_DIR}/imgui_impl_sdlrenderer.cpp)
    list(TRANSFORM imgui_backend_names PREPEND ${IMGUI_BACKENDS_DIR}/
         OUTPUT_VARIABLE imgui_backend_sources)
else()
    set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/libimgui-dev)
    set(unpacked_backends ${unpacked}/usr/share/doc/libimgui-dev/examples/backends)
    list(TRANSFORM imgui_backend_names PREPEND ${unpacked_backends}/
         OUTPUT_VARIABLE imgui_backend_sources)
    execute_process(COMMAND dpkg-query -W -f=\${Version} libimgui-dev
                    OUTPUT_VARIABLE imgui_version RESULT_VARIABLE version_missing)
    if(version_missing)
        message(FATAL_ERROR "libimgui-dev is not installed (scripts/install-deps.sh installs it)")
    endif()
    add_custom_command(
        OUTPUT ${imgui_backend_sources}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${unpacked}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${unpacked}
        COMMAND apt-get download libimgui-dev=${imgui_version}
        COMMAND sh -c "dpkg-deb -x libimgui-dev_*.deb ${unpacked}"
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        COMMENT "Unpacking the ImGui SDL backends from libimgui-dev ${imgui_version}"
        VERBATIM)
endif()

add_library(platform_shell STATIC
    window.cpp
    renderer.cpp
    window_events.cpp
    message_box.cpp
    menu.cpp
    menu_bar.cpp
    flip.cpp
    keyboard.cpp
    held_keys.cpp
    desktop.cpp
    clock.cpp
    ${imgui_backend_sources}
)
# The backends are someone else's code: build them as shipped, without our
# warnings as errors.
set_source_files_properties(${imgui_backend_sources} PROPERTIES COMPILE_OPTIONS -w)
list(GET IMGUI_INCLUDE_DIRS 0 imgui_include_dir)
target_include_directories(platform_shell PRIVATE ${imgui_include_dir}/backends)
target_link_libraries(platform_shell
    PUBLIC PkgConfig::SDL2
    PRIVATE PkgConfig::IMGUI PkgConfig::X11 platform_picture platform_sound assets_data)
