# The web page: the same tree configured a second time, with Emscripten's
# emcmake (make web). It builds the rules, the drawing, the presentation, the
# shell and the browser backend into one HTML file; no desktop backend, no
# tests and no benchmarks.

# The embedding tool runs at build time, so it is built for this machine
# with its own compiler, not for the browser.
find_program(GLINTFALL_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(embed_source ${CMAKE_SOURCE_DIR}/tools/embed/embed_file.cpp)
set(embed_tool ${CMAKE_BINARY_DIR}/host/embed_file)
if(NOT EXISTS ${embed_tool} OR ${embed_source} IS_NEWER_THAN ${embed_tool})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host)
    execute_process(
        COMMAND ${GLINTFALL_HOST_CXX} -std=c++20 -O1 -o ${embed_tool} ${embed_source}
        RESULT_VARIABLE embed_built)
    if(NOT embed_built EQUAL 0)
        message(FATAL_ERROR "Could not build the embedding tool with ${GLINTFALL_HOST_CXX}")
    endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${embed_source})
add_executable(embed_file IMPORTED)
set_target_properties(embed_file PROPERTIES IMPORTED_LOCATION ${embed_tool})

foreach(dir assets game draw present platform app browser)
    add_subdirectory(${dir})
endforeach()
