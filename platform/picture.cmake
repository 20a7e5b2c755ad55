# The back buffer and the sprites on SDL surfaces; no window needed.
add_library(platform_picture STATIC
    back_buffer.cpp
    bmp_image.cpp
    picture_memory.cpp
    sprites.cpp
)
target_link_libraries(platform_picture PUBLIC PkgConfig::SDL2)
