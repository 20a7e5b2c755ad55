#include "platform/menu.h"

#include <imgui.h>

#include <string>
#include <vector>

#include "desktop/menu_bar.h"
#include "desktop/window_part.h"

namespace {

using platform::MenuEntryKind;

// An entry as the bar draws it.
struct ShownEntry {
    MenuEntryKind kind;
    int32_t item;
    std::string label; // with an ImGui id after "##", unique per entry
    std::string shortcut;
    bool checked;
};

// The titles with their drop-downs, in order: each title holds the entries
// up to the next one.
std::vector<ShownEntry> entries;
int32_t chosenItem = 0;

void addEntry(const platform::MenuEntry& entry) {
    const std::string id = "##" + std::to_string(entries.size());
    const char* label = entry.label != nullptr ? entry.label : "";
    const char* shortcut = entry.shortcut != nullptr ? entry.shortcut : "";
    entries.push_back({entry.kind, entry.item, label + id, shortcut, false});
}

void drawItem(const ShownEntry& entry) {
    if (entry.kind == MenuEntryKind::Separator) {
        ImGui::Separator();
        return;
    }
    const char* shortcut = entry.shortcut.empty() ? nullptr : entry.shortcut.c_str();
    if (ImGui::MenuItem(entry.label.c_str(), shortcut, entry.checked)) {
        chosenItem = entry.item;
    }
}

} // namespace

namespace platform {

bool createMenu(std::span<const MenuEntry> menu) {
    desktop::destroyMenu();
    SDL_Window* window = desktop::gameWindow();
    if (window == nullptr || !desktop::openMenuBar(window)) {
        return false;
    }
    for (const MenuEntry& entry : menu) {
        addEntry(entry);
    }
    desktop::stirMenuBar();
    return true;
}

void setMenuCheckMark(int32_t item, bool on) {
    for (ShownEntry& entry : entries) {
        if (entry.kind == MenuEntryKind::Item && entry.item == item) {
            entry.checked = on;
            desktop::stirMenuBar();
        }
    }
}

void setMenuScale(PictureScale scale) {
    desktop::scaleMenuBar(scale);
}

int32_t menuBarHeight() {
    return desktop::shownMenuBarHeight();
}

int32_t menuBarHeightAt(PictureScale scale) {
    return desktop::menuBarHeightAtScale(scale);
}

} // namespace platform

namespace desktop {

void destroyMenu() {
    closeMenuBar();
    entries.clear();
    chosenItem = 0;
}

int32_t takeMenuChoice() {
    const int32_t chosen = chosenItem;
    chosenItem = 0;
    return chosen;
}

void layOutMenus() {
    size_t next = 0;
    while (next < entries.size() && entries[next].kind != MenuEntryKind::Title) {
        next++;
    }
    while (next < entries.size()) {
        const bool open = ImGui::BeginMenu(entries[next].label.c_str());
        for (next++; next < entries.size() && entries[next].kind != MenuEntryKind::Title; next++) {
            if (open) {
                drawItem(entries[next]);
            }
        }
        if (open) {
            ImGui::EndMenu();
        }
    }
}

} // namespace desktop
