# The web page: the same tree configured a second time, with Emscripten's
# emcmake (make web). It builds the rules, the drawing, the presentation, the
# shell and the browser backend into one HTML file; no desktop backend, no
# tests and no benchmarks.

# The page is read, decoded and compiled before its first frame, so its code
# is built for size first: a frame takes a small part of its 17 ms either
# way.
string(REPLACE "-O3" "-Oz" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

include(tools/host_embed_tool.cmake)

foreach(dir assets state game draw present platform app browser)
    add_subdirectory(${dir})
endforeach()
