#include "platform/menu.h"

#include <string>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "platform/shell_internal.h"

namespace platform {

bool menuShown = false;
std::vector<MenuEntry> menuEntries;
bool menuStirred = false;

// ImGui's built-in font, at the size it was drawn for.
static constexpr float menuFontSize = 13.0f;

void destroyMenu() {
    if (!menuShown) {
        return;
    }
    releaseMenuBarPicture();
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    menuShown = false;
    menuEntries.clear();
    chosenMenuItem = 0;
}

// The bar writes no settings file and keeps the system's mouse cursor.
bool createMenu(int32_t number, WindowHandle handle) {
    destroyMenu();
    if (number != 1 || handle == nullptr || handle != window || renderer == nullptr) {
        return false;
    }
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImFontConfig font;
    font.SizePixels = menuFontSize;
    io.Fonts->AddFontDefault(&font);
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) {
        ImGui::DestroyContext();
        return false;
    }
    if (!ImGui_ImplSDLRenderer_Init(renderer)) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    menuShown = true;
    menuStirred = true;
    return true;
}

static void addEntry(MenuEntryKind kind, int32_t number, const char* text) {
    if (!menuShown) {
        return;
    }
    const std::string whole = text;
    const size_t tab = whole.find('\t');
    const std::string label = whole.substr(0, tab);
    const std::string shortcut = tab == std::string::npos ? "" : whole.substr(tab + 1);
    const std::string id = "##" + std::to_string(menuEntries.size());
    menuEntries.push_back({kind, number, label + id, shortcut, false});
    menuStirred = true;
}

void addMenuTitle(const char* text) {
    addEntry(MenuEntryKind::Title, 0, text);
}
void addMenuItem(int32_t number, const char* text) {
    addEntry(MenuEntryKind::Item, number, text);
}
void addMenuSeparator() {
    addEntry(MenuEntryKind::Separator, 0, "");
}

void setMenuCheckMark(int32_t menu, int32_t item, int32_t on) {
    if (menu != 1) {
        return;
    }
    for (MenuEntry& entry : menuEntries) {
        if (entry.kind == MenuEntryKind::Item && entry.number == item) {
            entry.checked = on != 0;
            menuStirred = true;
        }
    }
}

// The bar is one line of the font with the frame padding above and below.
int32_t menuBarHeight() {
    const float padding = ImGui::GetCurrentContext() != nullptr ? ImGui::GetStyle().FramePadding.y
                                                                : ImGuiStyle().FramePadding.y;
    return int32_t(menuFontSize + 2 * padding);
}

} // namespace platform
