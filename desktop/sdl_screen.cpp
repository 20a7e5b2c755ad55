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

// The window the screen was opened in: a window opened since has no screen
// until it opens its own.
SDL_Window* screenOpenedOn = nullptr;

// The last picture staged, for drawing it again: a new window surface (SDL
// makes one when the window's size changes) or an open drop-down over it
// needs the picture again without a new frame. The caller keeps the picture
// as it is until it stages the next one (platform/screen.h), so its place
// is kept rather than a copy: one pass over the picture less each frame.
const uint32_t* staged = nullptr;
SDL_Surface* stagedPicture = nullptr; // over staged's pixels, only read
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
Shown shown = Unknown;
std::vector<uint32_t> lastStretched;

int32_t preparedWidth = 0, preparedHeight = 0;
// The stretched picture for surfaces of another pixel format than the
// picture's own.
std::vector<uint32_t> stretched;

// What the next flip hands to the display: the bands of the surface that
// changed, the whole surface as one band after a whole picture.
std::vector<SDL_Rect> changedBands;
// The picture's rows that changed, while the changes are put on stretched.
bool rowChanged[PictureHeight];

SDL_Window* screenWindow() {
    SDL_Window* window = desktop::gameWindow();
    return window != nullptr && window == screenOpenedOn ? window : nullptr;
}

void clearStaged() {
    SDL_FreeSurface(stagedPicture);
    stagedPicture = nullptr;
    staged = nullptr;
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
    if (area.w != preparedWidth || area.h != preparedHeight) {
        desktop::prepareStretch(area.w, area.h);
        preparedWidth = area.w;
        preparedHeight = area.h;
    }
    if (laidOutAsPicture(surface, area)) {
        SDL_LockSurface(surface);
        desktop::stretchPicture(staged, areaPixels(surface, area), surface->pitch / 4);
        SDL_UnlockSurface(surface);
        return;
    }
    stretched.resize(size_t(area.w) * size_t(area.h));
    desktop::stretchPicture(staged, stretched.data(), area.w);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(stretched.data(), area.w, area.h, 32,
                                                              area.w * 4, SDL_PIXELFORMAT_XRGB8888);
    SDL_Rect to = area;
    SDL_BlitSurface(picture, nullptr, surface, &to);
    SDL_FreeSurface(picture);
}

SDL_Rect wholeSurface(const SDL_Surface* surface) {
    return {0, 0, surface->w, surface->h};
}

void putPicture(SDL_Window* window, SDL_Surface* surface) {
    const SDL_Rect area = pictureArea(surface);
    shown = {SDL_GetWindowID(window), surface, surface->w, surface->h, area, false};
    changedBands.assign(1, wholeSurface(surface));
    clearAroundPicture(surface, area);
    if (stagedPicture == nullptr || area.w <= 0 || area.h <= 0) {
        return;
    }
    if (oneToOne(area)) {
        SDL_Rect to = area;
        SDL_BlitSurface(stagedPicture, nullptr, surface, &to);
    } else {
        stretchOnto(surface, area);
    }
    if (laidOutAsPicture(surface, area)) {
        shown.buildsOn = true;
        if (!oneToOne(area)) {
            lastStretched.assign(staged, staged + size_t(PictureWidth) * PictureHeight);
        }
    }
}

bool stillPutOn(SDL_Window* window, const SDL_Surface* surface) {
    return shown.surface == surface && shown.windowId == SDL_GetWindowID(window) &&
           shown.width == surface->w && shown.height == surface->h;
}

// The surface still holds the last picture put on it, unspoiled and where
// the picture goes now.
bool canPutChanges(SDL_Window* window, const SDL_Surface* surface) {
    if (!shown.buildsOn || !stillPutOn(window, surface)) {
        return false;
    }
    const SDL_Rect area = pictureArea(surface);
    return SDL_RectEquals(&area, &shown.area) == SDL_TRUE;
}

// At its own size the picture's rows are on the surface already; stretched,
// the band is stretched from them.
void putBand(SDL_Surface* surface, const desktop::DesktopRows& band) {
    const SDL_Rect& area = shown.area;
    if (!oneToOne(area)) {
        desktop::stretchRows(staged, areaPixels(surface, area), surface->pitch / 4, band.first,
                             band.count);
    }
    changedBands.push_back({area.x, area.y + band.first, area.w, band.count});
}

// Each row of the area that differs from the last picture put on is put in
// its place: on the surface at the picture's own size, in the copy kept
// when stretched. Gives the first and the last row put on, or none.
desktop::DesktopRows putArea(SDL_Surface* surface, const PictureArea& area) {
    const bool stretching = !oneToOne(shown.area);
    const int32_t pitch = stretching ? PictureWidth : surface->pitch / 4;
    uint32_t* last = stretching ? lastStretched.data() : areaPixels(surface, shown.area);
    const size_t bytes = size_t(area.width) * sizeof(uint32_t);
    int32_t first = -1, end = -1;
    for (int32_t row = area.y; row < area.y + area.height; row++) {
        uint32_t* was = last + ptrdiff_t(row) * pitch + area.x;
        const uint32_t* now = staged + ptrdiff_t(row) * PictureWidth + area.x;
        if (std::memcmp(was, now, bytes) == 0) {
            continue;
        }
        std::memcpy(was, now, bytes);
        rowChanged[row] = true;
        first = first < 0 ? row : first;
        end = row + 1;
    }
    return first < 0 ? desktop::DesktopRows{0, 0} : desktop::DesktopRows{first, end - first};
}

// Stretched, each changed row changes the surface rows that show it. Rows
// that show two neighbouring changes are stretched once, in one band.
void putStretchedRows(SDL_Surface* surface) {
    desktop::DesktopRows band{0, 0};
    for (int32_t row = 0; row < PictureHeight; row++) {
        if (!rowChanged[row]) {
            continue;
        }
        const desktop::DesktopRows rows = desktop::rowsReading(row, row);
        if (band.count > 0 && rows.first <= band.first + band.count) {
            band.count = std::max(band.count, rows.first + rows.count - band.first);
            continue;
        }
        if (band.count > 0) {
            putBand(surface, band);
        }
        band = rows;
    }
    if (band.count > 0) {
        putBand(surface, band);
    }
}

// Only inside the changed areas can the picture differ from the last one.
// At its own size, each area's rows that changed go to the display, only as
// wide as the area.
void putChanges(SDL_Surface* surface, const PictureChanges& changes) {
    const bool stretching = !oneToOne(shown.area);
    std::fill(std::begin(rowChanged), std::end(rowChanged), false);
    SDL_LockSurface(surface);
    platform::forEachChangedArea(changes, [&](const PictureArea& area) {
        const desktop::DesktopRows rows = putArea(surface, area);
        if (!stretching && rows.count > 0) {
            changedBands.push_back(
                {shown.area.x + area.x, shown.area.y + rows.first, area.width, rows.count});
        }
    });
    if (stretching) {
        putStretchedRows(surface);
    }
    SDL_UnlockSurface(surface);
}

// After a whole picture the whole surface goes to the display as one band.
bool showsWhole(const SDL_Surface* surface) {
    const SDL_Rect whole = wholeSurface(surface);
    return !changedBands.empty() && SDL_RectEquals(&changedBands.front(), &whole) == SDL_TRUE;
}

// A drop-down drawn over the picture spoils it for the next frame, which
// puts it on whole again; this one shows the surface whole.
void drawMenuBarOver(SDL_Surface* surface) {
    switch (desktop::drawMenuBar(surface, !showsWhole(surface))) {
    case desktop::MenuBarDrawn::OverPicture:
        desktop::spoilScreen();
        changedBands.assign(1, wholeSurface(surface));
        break;
    case desktop::MenuBarDrawn::Bar:
        if (!showsWhole(surface)) {
            changedBands.push_back({0, 0, surface->w, platform::menuBarHeight()});
        }
        break;
    case desktop::MenuBarDrawn::Nothing:
        break;
    }
}

void showChanges(SDL_Window* window, const SDL_Surface* surface) {
    if (showsWhole(surface)) {
        desktop::showWindowPixels(window, nullptr, 0);
    } else if (!changedBands.empty()) {
        desktop::showWindowPixels(window, changedBands.data(), int(changedBands.size()));
    }
    changedBands.clear();
}

} // namespace

namespace platform {

void openScreen() {
    desktop::releaseScreen();
    screenOpenedOn = desktop::gameWindow();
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
    if (picture != staged) {
        desktop::spoilScreen();
        clearStaged();
        staged = picture;
        // SDL's surface wants writable pixels, but a surface that is only
        // ever a blit's source is never written through.
        stagedPicture = SDL_CreateRGBSurfaceWithFormatFrom(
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
    showChanges(window, surface);
    if (arriving) {
        desktop::activateWindow();
    }
}

} // namespace platform

namespace desktop {

void releaseScreen() {
    screenOpenedOn = nullptr;
    clearStaged();
    stretched = {};
    lastStretched = {};
    spoilScreen();
    changedBands.clear();
}

void spoilScreen() {
    shown = Unknown;
}

} // namespace desktop
