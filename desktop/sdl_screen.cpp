#include "platform/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "desktop/menu_bar.h"
#include "desktop/screen_part.h"
#include "desktop/stretch.h"
#include "desktop/window_part.h"
#include "desktop/window_pixels.h"
#include "platform/menu.h"
#include "platform/picture.h"
#include "platform/window.h"
#if GLINTFALL_X_RENDER_PROBE
#include "desktop/direct_rendering.h"
#endif

// The picture goes straight onto the window's surface: at its own size below
// the menu bar, or stretched over the whole window. The stretch is done when
// the picture is staged, before the frame's wait, so that the flip only
// draws the menu bar and hands the surface to the display. A picture is put
// on again only inside the areas the game says changed, in the rows that
// differ there from the last one, and only those go to the display: at a
// large desktop size, stretching and showing the whole picture every frame
// takes long enough to make the frames late, and at any size the display
// copies less.

namespace {

using platform::PictureArea;
using platform::PictureChanges;
using platform::PictureHeight;
using platform::PictureWidth;

// The last picture staged, for drawing it again: a new window surface (SDL
// makes one when the window's size changes) or an open drop-down over it
// needs the picture again without a new frame. The caller keeps the picture
// as it is until it stages the next one (platform/screen.h), so its place
// is kept rather than a copy: one pass over the picture less each frame.
struct Staged {
    const uint32_t* pixels = nullptr;
    SDL_Surface* surface = nullptr; // over the pixels, only read
};

// What the display shows, as far as the screen knows: the picture put on
// this surface of this window, at this place, and handed to the display
// since. Anything that may have spoiled the display (an expose, a restore,
// the focus back from a message box, a drop-down drawn over the picture)
// sets it back to its start value, Unknown, with spoilScreen: the next
// flip puts the whole picture on and shows the whole surface.
struct Shown {
    Uint32 windowId = 0;
    const SDL_Surface* surface = nullptr;
    int width = 0, height = 0;
    SDL_Rect area{};
    // The surface holds the picture laid out as the picture, for the next
    // to be put on as its changes: at its own size the surface's rows are
    // the picture's, stretched a copy of the picture is kept beside.
    bool buildsOn = false;
};
constexpr Shown Unknown{};

// What the stretch keeps from frame to frame, so that a frame allocates
// nothing.
struct Stretching {
    // The size of the surface's picture area the stretch is prepared for.
    int32_t width = 0, height = 0;
    // The picture last put on stretched, laid out as the picture: the copy
    // the next one's changes are compared with.
    std::vector<uint32_t> last;
    // The stretched picture for surfaces of another pixel format than the
    // picture's own.
    std::vector<uint32_t> converted;
    // The picture's rows that changed, while the changes are put on.
    bool rowChanged[PictureHeight] = {};
};

// What the next flip hands to the display: the whole surface after a whole
// picture, else the bands of it that changed.
struct ToShow {
    bool wholeSurface = false;
    std::vector<SDL_Rect> bands;
};

struct ScreenRecord {
    // The window the screen was opened in: a window opened since has no
    // screen until it opens its own.
    SDL_Window* openedOn = nullptr;
    Staged staged;
    Shown shown = Unknown;
    Stretching stretch;
    ToShow toShow;
};

ScreenRecord screen;

SDL_Window* screenWindow() {
    SDL_Window* window = desktop::gameWindow();
    return window != nullptr && window == screen.openedOn ? window : nullptr;
}

void clearStaged() {
    SDL_FreeSurface(screen.staged.surface);
    screen.staged = Staged{};
}

// The client area below the menu bar.
SDL_Rect pictureArea(const SDL_Surface* surface) {
    const int top = desktop::menuBarShown() ? platform::menuBarHeight() : 0;
    return {0, top, surface->w, surface->h - top};
}

// The menu bar paints its own rows; only a picture that leaves some of the
// rest uncovered needs it cleared first.
void clearAroundPicture(SDL_Surface* surface, const SDL_Rect& area) {
    const int top = desktop::menuBarShown() ? platform::menuBarHeight() : 0;
    if (area.x <= 0 && area.y <= top && area.x + area.w >= surface->w &&
        area.y + area.h >= surface->h) {
        return;
    }
    SDL_Rect below{0, top, surface->w, std::max(0, surface->h - top)};
    SDL_FillRect(surface, &below, SDL_MapRGB(surface->format, 0, 0, 0));
}

bool wholeInside(const SDL_Surface* surface, const SDL_Rect& area) {
    return area.x >= 0 && area.y >= 0 && area.x + area.w <= surface->w &&
           area.y + area.h <= surface->h;
}

bool laidOutAsPicture(const SDL_Surface* surface, const SDL_Rect& area) {
    return surface->format->format == SDL_PIXELFORMAT_XRGB8888 && wholeInside(surface, area);
}

bool oneToOne(const SDL_Rect& area) {
    return area.w == PictureWidth && area.h == PictureHeight;
}

uint32_t* areaPixels(SDL_Surface* surface, const SDL_Rect& area) {
    return static_cast<uint32_t*>(surface->pixels) + size_t(area.y) * size_t(surface->pitch / 4) +
           size_t(area.x);
}

// Into the surface's own pixels where they are laid out as the picture's;
// through a picture of its own and SDL's conversion otherwise.
void stretchOnto(SDL_Surface* surface, const SDL_Rect& area) {
    Stretching& stretch = screen.stretch;
    if (area.w != stretch.width || area.h != stretch.height) {
        desktop::prepareStretch(area.w, area.h);
        stretch.width = area.w;
        stretch.height = area.h;
    }
    if (laidOutAsPicture(surface, area)) {
        SDL_LockSurface(surface);
        desktop::stretchPicture(screen.staged.pixels, areaPixels(surface, area),
                                surface->pitch / 4);
        SDL_UnlockSurface(surface);
        return;
    }
    stretch.converted.resize(size_t(area.w) * size_t(area.h));
    desktop::stretchPicture(screen.staged.pixels, stretch.converted.data(), area.w);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
        stretch.converted.data(), area.w, area.h, 32, area.w * 4, SDL_PIXELFORMAT_XRGB8888);
    SDL_Rect to = area;
    SDL_BlitSurface(picture, nullptr, surface, &to);
    SDL_FreeSurface(picture);
}

void showWholeSurface() {
    screen.toShow.wholeSurface = true;
    screen.toShow.bands.clear();
}

void putPicture(SDL_Window* window, SDL_Surface* surface) {
    const SDL_Rect area = pictureArea(surface);
    Shown& shown = screen.shown;
    shown = {SDL_GetWindowID(window), surface, surface->w, surface->h, area, false};
    showWholeSurface();
    clearAroundPicture(surface, area);
    const Staged& staged = screen.staged;
    if (staged.surface == nullptr || area.w <= 0 || area.h <= 0) {
        return;
    }
    if (oneToOne(area)) {
        SDL_Rect to = area;
        SDL_BlitSurface(staged.surface, nullptr, surface, &to);
    } else {
        stretchOnto(surface, area);
    }
    if (laidOutAsPicture(surface, area)) {
        shown.buildsOn = true;
        if (!oneToOne(area)) {
            screen.stretch.last.assign(staged.pixels,
                                       staged.pixels + size_t(PictureWidth) * PictureHeight);
        }
    }
}

bool stillPutOn(SDL_Window* window, const SDL_Surface* surface) {
    const Shown& shown = screen.shown;
    return shown.surface == surface && shown.windowId == SDL_GetWindowID(window) &&
           shown.width == surface->w && shown.height == surface->h;
}

// The surface still holds the last picture put on it, unspoiled and where
// the picture goes now.
bool canPutChanges(SDL_Window* window, const SDL_Surface* surface) {
    if (!screen.shown.buildsOn || !stillPutOn(window, surface)) {
        return false;
    }
    const SDL_Rect area = pictureArea(surface);
    return SDL_RectEquals(&area, &screen.shown.area) == SDL_TRUE;
}

// An area of the picture, or of the picture stretched, where the surface
// shows it.
SDL_Rect onSurface(const PictureArea& area) {
    const SDL_Rect& at = screen.shown.area;
    return {at.x + area.left, at.y + area.top, widthOf(area), heightOf(area)};
}

// At its own size the picture's rows are on the surface already; stretched,
// the band is stretched from them.
void putBand(SDL_Surface* surface, const PictureArea& band) {
    if (!oneToOne(screen.shown.area)) {
        desktop::stretchRows(screen.staged.pixels, areaPixels(surface, screen.shown.area),
                             surface->pitch / 4, band.top, heightOf(band));
    }
    screen.toShow.bands.push_back(onSurface(band));
}

// Each row of the area that differs from the last picture put on is put in
// its place: on the surface at the picture's own size, in the copy kept
// when stretched. Gives the part of the area from the first to the last row
// put on, empty if none.
PictureArea putArea(SDL_Surface* surface, const PictureArea& area) {
    const bool stretching = !oneToOne(screen.shown.area);
    const int32_t pitch = stretching ? PictureWidth : surface->pitch / 4;
    uint32_t* last =
        stretching ? screen.stretch.last.data() : areaPixels(surface, screen.shown.area);
    const uint32_t* staged = screen.staged.pixels;
    const size_t bytes = size_t(widthOf(area)) * sizeof(uint32_t);
    PictureArea put{area.left, 0, area.right, 0};
    for (int32_t row = area.top; row < area.bottom; row++) {
        uint32_t* was = last + ptrdiff_t(row) * pitch + area.left;
        const uint32_t* now = staged + ptrdiff_t(row) * PictureWidth + area.left;
        if (std::memcmp(was, now, bytes) == 0) {
            continue;
        }
        std::memcpy(was, now, bytes);
        screen.stretch.rowChanged[row] = true;
        put.top = isEmpty(put) ? row : put.top;
        put.bottom = row + 1;
    }
    return put;
}

// Stretched, each changed row changes the surface rows that show it. Rows
// that show two neighbouring changes are stretched once, in one band.
void putStretchedRows(SDL_Surface* surface) {
    PictureArea band{};
    for (int32_t row = 0; row < PictureHeight; row++) {
        if (!screen.stretch.rowChanged[row]) {
            continue;
        }
        const PictureArea rows = desktop::areaReading({0, row, PictureWidth, row + 1});
        if (!isEmpty(band) && rows.top <= band.bottom) {
            band.bottom = std::max(band.bottom, rows.bottom);
            continue;
        }
        if (!isEmpty(band)) {
            putBand(surface, band);
        }
        band = rows;
    }
    if (!isEmpty(band)) {
        putBand(surface, band);
    }
}

// Only inside the changed areas can the picture differ from the last one.
// At its own size, each area's rows that changed go to the display, only as
// wide as the area.
void putChanges(SDL_Surface* surface, const PictureChanges& changes) {
    const bool stretching = !oneToOne(screen.shown.area);
    std::fill(std::begin(screen.stretch.rowChanged), std::end(screen.stretch.rowChanged), false);
    SDL_LockSurface(surface);
    platform::forEachChangedArea(changes, [&](const PictureArea& area) {
        const PictureArea put = putArea(surface, area);
        if (!stretching && !isEmpty(put)) {
            screen.toShow.bands.push_back(onSurface(put));
        }
    });
    if (stretching) {
        putStretchedRows(surface);
    }
    SDL_UnlockSurface(surface);
}

// A drop-down drawn over the picture spoils it for the next frame, which
// puts it on whole again; this one shows the surface whole.
void drawMenuBarOver(SDL_Surface* surface) {
    ToShow& toShow = screen.toShow;
    switch (desktop::drawMenuBar(surface, !toShow.wholeSurface)) {
    case desktop::MenuBarDrawn::OverPicture:
        desktop::spoilScreen();
        showWholeSurface();
        break;
    case desktop::MenuBarDrawn::Bar:
        if (!toShow.wholeSurface) {
            toShow.bands.push_back({0, 0, surface->w, platform::menuBarHeight()});
        }
        break;
    case desktop::MenuBarDrawn::Nothing:
        break;
    }
}

void showChanges(SDL_Window* window) {
    ToShow& toShow = screen.toShow;
    if (toShow.wholeSurface) {
        desktop::showWindowPixels(window, nullptr, 0);
    } else if (!toShow.bands.empty()) {
        desktop::showWindowPixels(window, toShow.bands.data(), int(toShow.bands.size()));
    }
    toShow.wholeSurface = false;
    toShow.bands.clear();
}

} // namespace

namespace platform {

void openScreen() {
    desktop::releaseScreen();
    screen.openedOn = desktop::gameWindow();
    SDL_Window* window = screenWindow();
    if (window == nullptr) {
        return;
    }
#if GLINTFALL_X_RENDER_PROBE
    desktop::chooseFramebuffer(window);
#endif
    // The framebuffer is made now, while the window is hidden and before it
    // is moved or resized: one on a GL texture makes SDL create the window
    // anew, which would lose a place asked for just before.
    desktop::windowPixels(window);
}

// The changes tell what differs from the picture staged before; where that
// one was not put on (another picture, no surface), the whole is.
void stageScreen(const uint32_t* picture, const PictureChanges& changes) {
    if (picture == nullptr) {
        return;
    }
    if (picture != screen.staged.pixels) {
        desktop::spoilScreen();
        clearStaged();
        screen.staged.pixels = picture;
        // SDL's surface wants writable pixels, but a surface that is only
        // ever a blit's source is never written through.
        screen.staged.surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(picture), PictureWidth, PictureHeight, 32, PictureWidth * 4,
            SDL_PIXELFORMAT_XRGB8888);
    }
    SDL_Window* window = screenWindow();
    SDL_Surface* surface = desktop::windowPixels(window);
    if (surface == nullptr) {
        desktop::spoilScreen();
        return;
    }
    if (canPutChanges(window, surface)) {
        putChanges(surface, changes);
    } else {
        putPicture(window, surface);
    }
}

void flipScreen() {
    if (windowHeld()) {
        desktop::takeHeldEvents();
    }
    SDL_Window* window = screenWindow();
    if (window == nullptr) {
        return;
    }
    const bool arriving = desktop::showWindowWhenReady();
    SDL_Surface* surface = desktop::windowPixels(window);
    if (surface == nullptr) {
        return;
    }
    if (!stillPutOn(window, surface)) {
        putPicture(window, surface);
    }
    drawMenuBarOver(surface);
    showChanges(window);
    if (arriving) {
        desktop::activateWindow();
    }
}

} // namespace platform

namespace desktop {

void releaseScreen() {
    SDL_FreeSurface(screen.staged.surface);
    screen = ScreenRecord{};
}

void spoilScreen() {
    screen.shown = Unknown;
}

} // namespace desktop
