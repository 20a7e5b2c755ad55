# SDL2 and the Dear ImGui sources, built from Debian's source
# packages by scripts/build-static-deps.sh, for a game that carries them
# inside (the Windows game, the portable Linux game). The desktop backend
# finds them under the names pkg-config gives the system's libraries.
set(GLINTFALL_STATIC_DEPS ${CMAKE_BINARY_DIR}/deps/prefix
    CACHE PATH "Where scripts/build-static-deps.sh installed the libraries")
find_package(SDL2 CONFIG REQUIRED PATHS ${GLINTFALL_STATIC_DEPS} NO_DEFAULT_PATH
             NO_CMAKE_FIND_ROOT_PATH)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)

set(imgui_dir ${GLINTFALL_STATIC_DEPS}/imgui)
add_library(imgui STATIC ${imgui_dir}/imgui.cpp ${imgui_dir}/imgui_draw.cpp
                         ${imgui_dir}/imgui_tables.cpp ${imgui_dir}/imgui_widgets.cpp)
target_include_directories(imgui SYSTEM PUBLIC ${imgui_dir})
# Someone else's code: built as shipped, without our warnings as errors.
target_compile_options(imgui PRIVATE -w)
add_library(PkgConfig::IMGUI INTERFACE IMPORTED)
target_link_libraries(PkgConfig::IMGUI INTERFACE imgui)
set(IMGUI_INCLUDE_DIRS ${imgui_dir})
set(IMGUI_BACKENDS_DIR ${imgui_dir} CACHE PATH "Folder holding the ImGui SDL backends")

# Nothing of the folders it was built in is left in the program: the same
# commit built anywhere gives the same bytes. The most specific folder comes
# last, as the compiler tries the last mapping first.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=build
                    -ffile-prefix-map=${GLINTFALL_STATIC_DEPS}=deps)
