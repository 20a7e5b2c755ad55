#include "app/menu.h"

#include "game/state.h"
#include "platform/menu.h"
#include "state/state.h"

namespace app {

namespace {

using platform::MenuEntry;
using platform::MenuEntryKind;

constexpr MenuEntry title(const char* label) {
    return {MenuEntryKind::Title, 0, label, nullptr};
}

constexpr MenuEntry item(MenuCommand command, const char* label, const char* shortcut) {
    return {MenuEntryKind::Item, command, label, shortcut};
}

// The shortcuts are shown in their own column; the keys act through the
// keyboard reading, not through the menu.
constexpr MenuEntry MenuEntries[] = {
    title("Optionen"),
    item(CmdStart, "Start", "[S] or [Return]"),
    item(CmdPause, "Pause", "[P]"),
    item(CmdBackToTitle, "Back to Title", "[Alt+B]"),
    item(CmdFullScreen, "FullScreen", "[Alt+F]"),
    item(CmdSoundEffectsOnOff, "Music On/Off", "[M]"),
    {MenuEntryKind::Separator, 0, nullptr, nullptr},
    item(CmdQuit, "Quit", "[Alt+Q]"),
    title("?"),
    item(CmdAbout, "About", nullptr),
};

} // namespace

void createMenuBar() {
    if (platform::createMenu(MenuEntries)) {
        showSoundMark();
        showPauseMark();
    }
}

void showPauseMark() {
    platform::setMenuCheckMark(CmdPause, state.game.paused != 0);
    state.shell.pauseMarkShown = state.game.paused;
}

void showSoundMark() {
    platform::setMenuCheckMark(CmdSoundEffectsOnOff, state.game.soundOn != 0);
}

void keepPauseMarkInStep() {
    if (state.game.paused != state.shell.pauseMarkShown) {
        showPauseMark();
    }
}

} // namespace app
