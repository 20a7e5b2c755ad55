# The web page: the same tree configured a second time, with Emscripten's
# emcmake (make web). It builds the rules, the drawing, the presentation, the
# shell and the browser backend into one HTML file; no desktop backend, no
# tests and no benchmarks.

include(tools/host_embed_tool.cmake)

foreach(dir assets game draw present platform app browser)
    add_subdirectory(${dir})
endforeach()
