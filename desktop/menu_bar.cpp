#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>

#include "desktop/imgui_lettering.h"
#include "desktop/menu_bar.h"

namespace {

bool shown = false;
// The bar is drawn on a picture of its own, the size of the window, by
// SDL's software renderer; the flip copies the bar's rows from it onto the
// window. A bar that nobody touches looks the same in every frame, so those
// rows are kept and copied again instead of laying out and rasterising the
// bar anew: that would cost a good part of the flip.
SDL_Surface* canvas = nullptr;
SDL_Renderer* painter = nullptr;
bool barPainted = false;
// The bar may look different from its last drawing.
bool stirred = false;
// Frames still laid out afresh after the last input: hover and click
// states take a frame or two to settle.
int32_t liveFrames = 0;
constexpr int32_t SettleFrames = 3;
bool dropDownsToClose = false;
platform::PictureScale barScale = platform::OwnSize;
SDL_Window* barWindow = nullptr;

void releaseCanvas() {
    if (painter != nullptr) {
        ImGui_ImplSDLRenderer_Shutdown();
        SDL_DestroyRenderer(painter);
        painter = nullptr;
    }
    if (canvas != nullptr) {
        SDL_FreeSurface(canvas);
        canvas = nullptr;
    }
    barPainted = false;
}

// Made again when the window's size changes.
bool canvasFits(const SDL_Surface* target) {
    if (canvas != nullptr && canvas->w == target->w && canvas->h == target->h) {
        return true;
    }
    releaseCanvas();
    canvas = SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_RGB888);
    painter = canvas != nullptr ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    if (painter == nullptr || !ImGui_ImplSDLRenderer_Init(painter)) {
        if (painter != nullptr) {
            SDL_DestroyRenderer(painter);
            painter = nullptr;
        }
        releaseCanvas();
        return false;
    }
    return true;
}

ImDrawData* layOutFrame() {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    desktop::layOutInPixels(barWindow);
    ImGui::NewFrame();
    if (dropDownsToClose) {
        ImGui::ClosePopupsExceptModals();
        dropDownsToClose = false;
    }
    if (ImGui::BeginMainMenuBar()) {
        desktop::layOutMenus();
        ImGui::EndMainMenuBar();
    }
    ImGui::Render();
    return ImGui::GetDrawData();
}

// An open drop-down lies over the picture, so the picture that the target
// holds below the bar is the ground it is drawn on. The software renderer
// leaves its last clip rectangle on the canvas.
void paint(ImDrawData* drawing, SDL_Surface* target, const SDL_Rect& bar, bool overPicture) {
    SDL_SetClipRect(canvas, nullptr);
    if (overPicture) {
        SDL_BlitSurface(target, nullptr, canvas, nullptr);
    }
    SDL_FillRect(canvas, &bar, SDL_MapRGB(canvas->format, 0, 0, 0));
    ImGui_ImplSDLRenderer_RenderDrawData(drawing);
    SDL_RenderFlush(painter);
    barPainted = true;
}

} // namespace

namespace desktop {

// The bar writes no settings file and keeps the system's mouse cursor.
bool openMenuBar(SDL_Window* window) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    letterImGui(barScale);
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) {
        ImGui::DestroyContext();
        return false;
    }
    barWindow = window;
    shown = true;
    stirred = true;
    return true;
}

void closeMenuBar() {
    if (!shown) {
        return;
    }
    releaseCanvas();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    shown = false;
    barWindow = nullptr;
    liveFrames = 0;
    dropDownsToClose = false;
}

bool menuBarShown() {
    return shown;
}

// A bar shown now is laid out and painted afresh, its font made anew with
// the canvas.
void scaleMenuBar(platform::PictureScale scale) {
    if (scale == barScale) {
        return;
    }
    barScale = scale;
    if (shown) {
        releaseCanvas();
        letterImGui(barScale);
        stirred = true;
    }
}

int32_t menuBarHeightAtScale(platform::PictureScale scale) {
    return framedLineHeight(scale);
}

int32_t shownMenuBarHeight() {
    return menuBarHeightAtScale(barScale);
}

void stirMenuBar() {
    stirred = true;
}

void feedMenuBar(const SDL_Event& event) {
    if (!shown || event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ||
        event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING) {
        return;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    stirred = true;
}

MenuBarDrawn drawMenuBar(SDL_Surface* target, bool barKept) {
    if (!shown || target == nullptr || !canvasFits(target)) {
        return MenuBarDrawn::Nothing;
    }
    SDL_Rect bar{0, 0, target->w, std::min(target->h, int(shownMenuBarHeight()))};
    if (stirred) {
        liveFrames = SettleFrames;
        stirred = false;
    }
    bool overPicture = false;
    if (liveFrames > 0 || !barPainted || menuDropDownOpen()) {
        liveFrames = std::max(0, liveFrames - 1);
        ImDrawData* drawing = layOutFrame();
        overPicture = menuDropDownOpen();
        paint(drawing, target, bar, overPicture);
    } else if (barKept) {
        return MenuBarDrawn::Nothing;
    }
    SDL_Rect whole{0, 0, target->w, target->h};
    SDL_BlitSurface(canvas, overPicture ? &whole : &bar, target, overPicture ? &whole : &bar);
    return overPicture ? MenuBarDrawn::OverPicture : MenuBarDrawn::Bar;
}

bool menuDropDownOpen() {
    return shown && ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId);
}

void closeMenuDropDowns() {
    dropDownsToClose = true;
    stirred = true;
}

} // namespace desktop
