#include "app/menu.h"

#include "game/state.h"
#include "platform/menu.h"

namespace app {

int32_t pauseMarkShown = 0;

// The texts after the tab are shown in the shortcut column; the keys act
// through the keyboard reading, not through the menu.
void buildMenu() {
    platform::addMenuTitle("Optionen");
    platform::addMenuItem(CmdStart, "Start\t[S] or [Return]");
    platform::addMenuItem(CmdPause, "Pause\t[P]");
    platform::addMenuItem(CmdBackToTitle, "Back to Title\t[Alt+B]");
    platform::addMenuItem(CmdFullScreen, "FullScreen\t[Alt+F]");
    platform::addMenuItem(CmdMusicOnOff, "Music On/Off\t[M]");
    platform::addMenuSeparator();
    platform::addMenuItem(CmdQuit, "Quit\t[Alt+Q]");
    platform::addMenuTitle("?");
    platform::addMenuItem(CmdAbout, "About");
    showSoundMark();
    showPauseMark();
}

void showPauseMark() {
    platform::setMenuCheckMark(MainMenu, CmdPause, game::paused);
    pauseMarkShown = game::paused;
}

void showSoundMark() {
    platform::setMenuCheckMark(MainMenu, CmdMusicOnOff, game::soundOn);
}

void keepPauseMarkInStep() {
    if (game::paused != pauseMarkShown) {
        showPauseMark();
    }
}

} // namespace app
