# The numbered sounds on SDL_mixer, and the WAV check that comes before it.
add_library(platform_sound STATIC
    sound.cpp
    mixer_library.cpp
    wav_image.cpp
)
# The mixer is opened at run time (mixer_library.h): its headers are needed,
# not its library.
find_package(Threads REQUIRED)
target_include_directories(platform_sound PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})
target_link_libraries(platform_sound PUBLIC PkgConfig::SDL2 PRIVATE Threads::Threads ${CMAKE_DL_LIBS})
