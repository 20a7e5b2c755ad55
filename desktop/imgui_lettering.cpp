#include "desktop/imgui_lettering.h"

#include <SDL.h>
#include <imgui.h>

#include <cfloat>
#include <cmath>

#include "assets/embedded.h"

namespace {

// ImGui's built-in bitmap font was drawn for 13 pixels: at the picture's
// own size it is used as it is. At a larger scale the lettering is the
// outline font built in at 13 pixels times the scale, rounded to whole
// pixels as the frame's padding is, so that a line's height is whole too.
constexpr float BitmapFontPixels = 13.0f;

float timesScale(float length, platform::PictureScale scale) {
    return std::round(length * float(scale.quarters) / float(platform::OwnSize.quarters));
}

ImVec2 framePaddingAt(platform::PictureScale scale) {
    const ImVec2 own = ImGuiStyle().FramePadding;
    return {timesScale(own.x, scale), timesScale(own.y, scale)};
}

// ImGui keeps the font's data where it is: the program's own bytes, never
// written.
void loadFont(platform::PictureScale scale) {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.Clear();
    ImFontConfig font;
    if (scale == platform::OwnSize) {
        font.SizePixels = BitmapFontPixels;
        fonts.AddFontDefault(&font);
        return;
    }
    font.FontDataOwnedByAtlas = false;
    fonts.AddFontFromMemoryTTF(const_cast<uint8_t*>(assets::menuFontTtf.data),
                               int(assets::menuFontTtf.size), timesScale(BitmapFontPixels, scale),
                               &font);
}

// Every size of ImGui's style grows with the scale.
void style(platform::PictureScale scale) {
    ImGuiStyle& style = ImGui::GetStyle();
    style = ImGuiStyle();
    if (scale != platform::OwnSize) {
        style.ScaleAllSizes(float(scale.quarters) / float(platform::OwnSize.quarters));
        style.FramePadding = framePaddingAt(scale);
    }
}

} // namespace

namespace desktop {

void letterImGui(platform::PictureScale scale) {
    loadFont(scale);
    style(scale);
}

int32_t framedLineHeight(platform::PictureScale scale) {
    return int32_t(timesScale(BitmapFontPixels, scale) + 2 * framePaddingAt(scale).y);
}

void layOutInPixels(SDL_Window* window) {
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    if (width <= 0 || height <= 0 || (width == pixelWidth && height == pixelHeight)) {
        return;
    }
    ImGuiIO& io = ImGui::GetIO();
    const ImVec2 perUnit{float(pixelWidth) / float(width), float(pixelHeight) / float(height)};
    io.DisplaySize = {float(pixelWidth), float(pixelHeight)};
    io.DisplayFramebufferScale = {1.0f, 1.0f};
    if (io.MousePos.x != -FLT_MAX && io.MousePos.y != -FLT_MAX) {
        io.MousePos = {io.MousePos.x * perUnit.x, io.MousePos.y * perUnit.y};
    }
}

} // namespace desktop
