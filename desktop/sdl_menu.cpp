#include "platform/menu.h"

#include <imgui.h>

#include <string>
#include <vector>

#include "desktop/menu_bar.h"

namespace {

enum class EntryKind { Title, Item, Separator };

struct MenuEntry {
    EntryKind kind;
    int32_t number;
    std::string label;    // with an ImGui id after "##", unique per entry
    std::string shortcut; // the text after the tab, shown in its own column
    bool checked;
};

// The titles with their drop-downs, in order: each title holds the entries
// up to the next one.
std::vector<MenuEntry> entries;
int32_t chosenItem = 0;

void addEntry(EntryKind kind, int32_t number, const char* text) {
    if (!desktop::menuBarShown()) {
        return;
    }
    const std::string whole = text;
    const size_t tab = whole.find('\t');
    const std::string label = whole.substr(0, tab);
    const std::string shortcut = tab == std::string::npos ? "" : whole.substr(tab + 1);
    const std::string id = "##" + std::to_string(entries.size());
    entries.push_back({kind, number, label + id, shortcut, false});
    desktop::stirMenuBar();
}

void drawItem(const MenuEntry& entry) {
    if (entry.kind == EntryKind::Separator) {
        ImGui::Separator();
        return;
    }
    const char* shortcut = entry.shortcut.empty() ? nullptr : entry.shortcut.c_str();
    if (ImGui::MenuItem(entry.label.c_str(), shortcut, entry.checked)) {
        chosenItem = entry.number;
    }
}

} // namespace

namespace platform {

bool createMenu(int32_t number, WindowHandle handle) {
    desktop::destroyMenu();
    if (number != 1 || handle == nullptr || handle != windowHandle(1)) {
        return false;
    }
    return desktop::openMenuBar(static_cast<SDL_Window*>(handle));
}

void addMenuTitle(const char* text) {
    addEntry(EntryKind::Title, 0, text);
}
void addMenuItem(int32_t number, const char* text) {
    addEntry(EntryKind::Item, number, text);
}
void addMenuSeparator() {
    addEntry(EntryKind::Separator, 0, "");
}

void setMenuCheckMark(int32_t menu, int32_t item, int32_t on) {
    if (menu != 1) {
        return;
    }
    for (MenuEntry& entry : entries) {
        if (entry.kind == EntryKind::Item && entry.number == item) {
            entry.checked = on != 0;
            desktop::stirMenuBar();
        }
    }
}

// The bar is one line of the font with the frame padding above and below.
int32_t menuBarHeight() {
    const float padding = ImGui::GetCurrentContext() != nullptr ? ImGui::GetStyle().FramePadding.y
                                                                : ImGuiStyle().FramePadding.y;
    return int32_t(desktop::MenuFontSize + 2 * padding);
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
    while (next < entries.size() && entries[next].kind != EntryKind::Title) {
        next++;
    }
    while (next < entries.size()) {
        const bool open = ImGui::BeginMenu(entries[next].label.c_str());
        for (next++; next < entries.size() && entries[next].kind != EntryKind::Title; next++) {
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
