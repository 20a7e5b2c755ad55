# The numbered sounds on SDL_mixer, and the WAV check that comes before it.
add_library(platform_sound STATIC
    sound.cpp
    wav_image.cpp
)
target_link_libraries(platform_sound PUBLIC PkgConfig::SDL2_MIXER PkgConfig::SDL2)
