// What the window, its events, the menu bar and the flip share among
// themselves. Nothing outside the platform layer includes this.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
struct _XDisplay;

namespace platform {

// Window 1 and the renderer that draws into it; null while none is open.
extern SDL_Window* window;
extern SDL_Renderer* renderer;
// Counts the windows opened: a new window 1 is a new arrival of the focus.
extern uint32_t windowSerial;
// Window 1 is shown by the first flip after it was opened, and made the
// active window right after that flip; true when this call showed it.
bool showWindowWhenReady();
void activateWindow();
SDL_Renderer* createRenderer(SDL_Window* target);
// The X display a window lives on; null when it lives elsewhere.
_XDisplay* xDisplayOf(SDL_Window* target);
// Destroys the texture, if any, and forgets it.
void releaseTexture(SDL_Texture*& texture);

// A close request taken while a drop-down menu held the program; the next
// pollWindowEvent reports it.
extern bool closeRequested;
// Files an event taken while a drop-down menu is open.
void takeMenuLoopEvent(const SDL_Event& event);

// The menu bar of window 1, drawn with Dear ImGui.
extern bool menuShown;
void destroyMenu();

enum class MenuEntryKind { Title, Item, Separator };

struct MenuEntry {
    MenuEntryKind kind;
    int32_t number;
    std::string label;    // with an ImGui id after "##", unique per entry
    std::string shortcut; // the text after the tab, shown in its own column
    bool checked;
};

// The titles with their drop-downs, in order: each title holds the entries
// up to the next one.
extern std::vector<MenuEntry> menuEntries;
// The bar may look different from its last drawing.
extern bool menuStirred;
// The item chosen in the last frame of the menu bar; 0 when none.
extern int32_t chosenMenuItem;
void feedMenu(const SDL_Event& event);
// Over the top rows of a frame of the given size.
void drawMenuBar(int width, int height);
bool menuDropDownOpen();
void closeMenuDropDowns();
void releaseMenuBarPicture();

// Keys held down since before window 1 gained the focus, which SDL's key
// state misses; by set-1 scan code.
void addHeldKeys(std::array<bool, 256>& snapshot);
void loseHeldKeys();

// One picture of window 1: the back buffer and the menu bar.
void showFrame();
// The flip's textures, made for the renderer of the window being closed.
void releaseFrameTextures();

} // namespace platform
