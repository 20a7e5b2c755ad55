#include <algorithm>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include "platform/menu.h"
#include "platform/shell_internal.h"

namespace platform {

int32_t chosenMenuItem = 0;

namespace {

// The bar as last drawn while no drop-down was open. A bar that nobody
// touches looks the same in every frame, so the frame copies this picture
// instead of laying out and rasterising the bar again: that would cost a
// good part of the flip.
SDL_Texture* barPicture = nullptr;
SDL_Rect barArea{};
// Frames still laid out afresh after the last input: hover and click
// states take a frame or two to settle.
int32_t liveFrames = 0;
constexpr int32_t settleFrames = 3;
bool dropDownsToClose = false;

} // namespace

// The keyboard belongs to the game: the bar takes the mouse and the window's
// focus changes only.
void feedMenu(const SDL_Event& event) {
    if (!menuShown || event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ||
        event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING) {
        return;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    menuStirred = true;
}

void releaseMenuBarPicture() {
    releaseTexture(barPicture);
}

static void drawItem(const MenuEntry& entry) {
    if (entry.kind == MenuEntryKind::Separator) {
        ImGui::Separator();
        return;
    }
    const char* shortcut = entry.shortcut.empty() ? nullptr : entry.shortcut.c_str();
    if (ImGui::MenuItem(entry.label.c_str(), shortcut, entry.checked)) {
        chosenMenuItem = entry.number;
    }
}

static void layOutMenus() {
    size_t next = 0;
    while (next < menuEntries.size() && menuEntries[next].kind != MenuEntryKind::Title) {
        next++;
    }
    while (next < menuEntries.size()) {
        const bool open = ImGui::BeginMenu(menuEntries[next].label.c_str());
        for (next++; next < menuEntries.size() && menuEntries[next].kind != MenuEntryKind::Title;
             next++) {
            if (open) {
                drawItem(menuEntries[next]);
            }
        }
        if (open) {
            ImGui::EndMenu();
        }
    }
}

static ImDrawData* layOutFrame() {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    if (dropDownsToClose) {
        ImGui::ClosePopupsExceptModals();
        dropDownsToClose = false;
    }
    if (ImGui::BeginMainMenuBar()) {
        layOutMenus();
        ImGui::EndMainMenuBar();
    }
    ImGui::Render();
    return ImGui::GetDrawData();
}

static bool paintBarPicture(ImDrawData* drawing, const SDL_Rect& area) {
    if (barPicture != nullptr && (barArea.w != area.w || barArea.h != area.h)) {
        releaseMenuBarPicture();
    }
    if (barPicture == nullptr) {
        barPicture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                       area.w, area.h);
        barArea = area;
    }
    if (barPicture == nullptr || SDL_SetRenderTarget(renderer, barPicture) != 0) {
        return false;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ImGui_ImplSDLRenderer_RenderDrawData(drawing);
    SDL_SetRenderTarget(renderer, nullptr);
    return true;
}

// An open drop-down reaches below the bar, so it is drawn straight into the
// frame; otherwise everything lies in the bar, which is kept as a picture.
void drawMenuBar(int width, int height) {
    if (!menuShown) {
        return;
    }
    const SDL_Rect area{0, 0, width, std::min(height, int(menuBarHeight()))};
    if (menuStirred) {
        liveFrames = settleFrames;
        menuStirred = false;
    }
    const bool fresh = liveFrames > 0 || barPicture == nullptr || menuDropDownOpen();
    if (fresh) {
        liveFrames = std::max(0, liveFrames - 1);
        ImDrawData* drawing = layOutFrame();
        if (menuDropDownOpen() || !paintBarPicture(drawing, area)) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer, &area);
            ImGui_ImplSDLRenderer_RenderDrawData(drawing);
            return;
        }
    }
    SDL_RenderCopy(renderer, barPicture, nullptr, &area);
}

bool menuDropDownOpen() {
    return menuShown && ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId);
}

void closeMenuDropDowns() {
    dropDownsToClose = true;
    menuStirred = true;
}

} // namespace platform
