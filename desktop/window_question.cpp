#include "desktop/window_question.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <iterator>

#include "desktop/imgui_lettering.h"
#include "desktop/keyboard_part.h"
#include "desktop/menu_bar.h"
#include "desktop/screen_part.h"
#include "desktop/window_part.h"
#include "desktop/window_pixels.h"
#include "platform/picture.h"
#include "platform/screen.h"

// The box stands in the middle of window 1 over the picture as it was shown
// when the question came, drawn with ImGui in a context of its own beside
// the menu bar's, on a canvas the size of the window. Like a system's box it
// holds the game: its loop takes the window's events until an answer comes.
// The keyboard answers as in a system's box: the arrows move between the
// buttons, Return presses the one marked (Yes, or OK, at first), Escape
// answers No (or OK).

namespace {

using platform::Answer;
using platform::Buttons;

struct Button {
    const char* label;
    Answer answer;
};
constexpr Button YesNo[] = {{"Yes", Answer::Yes}, {"No", Answer::No}};
constexpr Button Ok[] = {{"OK", Answer::Ok}};

struct Box {
    const char* title;
    const char* text;
    const Button* buttons;
    int count;
    Answer escape;
    int marked = 0;
    bool answered = false;
    Answer answer = Answer::Ok;
};

// Frames drawn after the last event: ImGui's hover and press states take a
// frame or two to settle.
constexpr int SettleFrames = 3;
// While nothing happens the box is drawn again now and then, in case the
// display lost it.
constexpr int IdleWaitMilliseconds = 250;

struct Canvas {
    SDL_Surface* ground = nullptr; // the window as it was when the box came
    SDL_Surface* picture = nullptr;
    SDL_Renderer* painter = nullptr;
};

// The whole window, picture and menu bar, shown as the game left it.
SDL_Surface* groundOf(SDL_Window* window) {
    desktop::spoilScreen();
    platform::flipScreen();
    SDL_Surface* shown = desktop::windowPixels(window);
    if (shown == nullptr) {
        return nullptr;
    }
    SDL_Surface* ground =
        SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (ground != nullptr) {
        SDL_BlitSurface(shown, nullptr, ground, nullptr);
    }
    return ground;
}

void releaseCanvas(Canvas& canvas) {
    if (canvas.painter != nullptr) {
        ImGui_ImplSDLRenderer_Shutdown();
        SDL_DestroyRenderer(canvas.painter);
    }
    SDL_FreeSurface(canvas.picture);
    SDL_FreeSurface(canvas.ground);
    canvas = Canvas{};
}

// The ground is taken first, by the menu bar's own context.
bool openCanvas(Canvas& canvas, SDL_Surface* ground) {
    canvas.ground = ground;
    canvas.picture = SDL_CreateRGBSurfaceWithFormat(0, canvas.ground->w, canvas.ground->h, 32,
                                                    SDL_PIXELFORMAT_XRGB8888);
    canvas.painter =
        canvas.picture != nullptr ? SDL_CreateSoftwareRenderer(canvas.picture) : nullptr;
    if (canvas.painter == nullptr || !ImGui_ImplSDLRenderer_Init(canvas.painter)) {
        if (canvas.painter != nullptr) {
            SDL_DestroyRenderer(canvas.painter);
            canvas.painter = nullptr;
        }
        releaseCanvas(canvas);
        return false;
    }
    return true;
}

// Lettered at the scale the window shows the picture at, in quarters: a
// full-desktop window on a large display gets a large box.
platform::PictureScale scaleFor(const SDL_Surface* ground) {
    constexpr int32_t LargestQuarters = 32;
    const int32_t ownHeight =
        platform::PictureHeight + desktop::menuBarHeightAtScale(platform::OwnSize);
    const int32_t quarters = ground->h * platform::OwnSize.quarters / ownHeight;
    return {std::clamp(quarters, platform::OwnSize.quarters, LargestQuarters)};
}

bool isKey(const SDL_Event& event, SDL_Scancode position) {
    return event.type == SDL_KEYDOWN && event.key.keysym.scancode == position;
}

void answer(Box& box, Answer given) {
    box.answered = true;
    box.answer = given;
}

// A close request answers as Escape and stays queued: the game then hears of
// it and ends, as it does for one at any other time.
void take(Box& box, const SDL_Event& event) {
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        SDL_Event kept = event;
        SDL_PushEvent(&kept);
        answer(box, box.escape);
        return;
    }
    if (isKey(event, SDL_SCANCODE_RETURN) || isKey(event, SDL_SCANCODE_KP_ENTER)) {
        answer(box, box.buttons[box.marked].answer);
    } else if (isKey(event, SDL_SCANCODE_ESCAPE)) {
        answer(box, box.escape);
    } else if (isKey(event, SDL_SCANCODE_LEFT) || isKey(event, SDL_SCANCODE_UP)) {
        box.marked = std::max(0, box.marked - 1);
    } else if (isKey(event, SDL_SCANCODE_RIGHT) || isKey(event, SDL_SCANCODE_DOWN) ||
               isKey(event, SDL_SCANCODE_TAB)) {
        box.marked = std::min(box.count - 1, box.marked + 1);
    } else if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP &&
               event.type != SDL_TEXTINPUT && event.type != SDL_TEXTEDITING) {
        ImGui_ImplSDL2_ProcessEvent(&event);
    }
}

// The marked button wears the colour of a button under the mouse.
bool drawButton(const Button& button, bool marked, float width) {
    if (marked) {
        ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonHovered));
    }
    const bool pressed = ImGui::Button(button.label, {width, 0});
    if (marked) {
        ImGui::PopStyleColor();
    }
    return pressed;
}

void layOut(Box& box, SDL_Window* window) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    desktop::layOutInPixels(window);
    ImGui::NewFrame();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({io.DisplaySize.x / 2, io.DisplaySize.y / 2}, ImGuiCond_Always,
                            {0.5f, 0.5f});
    ImGui::SetNextWindowFocus();
    // Wide enough for the whole title.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float titleWidth =
        ImGui::CalcTextSize(box.title).x + 2 * style.FramePadding.x + 2 * style.WindowPadding.x;
    ImGui::SetNextWindowSizeConstraints({titleWidth, 0}, {io.DisplaySize.x, io.DisplaySize.y});
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin(box.title, nullptr, flags)) {
        ImGui::TextUnformatted(box.text);
        ImGui::Spacing();
        const float width = ImGui::CalcTextSize("Yes").x * 3;
        for (int i = 0; i < box.count; i++) {
            if (i > 0) {
                ImGui::SameLine();
            }
            if (drawButton(box.buttons[i], i == box.marked, width)) {
                answer(box, box.buttons[i].answer);
            }
        }
    }
    ImGui::End();
    ImGui::Render();
}

void paint(Canvas& canvas, SDL_Window* window) {
    SDL_Surface* shown = desktop::windowPixels(window);
    if (shown == nullptr) {
        return;
    }
    SDL_SetClipRect(canvas.picture, nullptr);
    SDL_BlitSurface(canvas.ground, nullptr, canvas.picture, nullptr);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_RenderFlush(canvas.painter);
    SDL_BlitScaled(canvas.picture, nullptr, shown, nullptr);
    desktop::showWindowPixels(window, nullptr, 0);
}

void run(Box& box, SDL_Window* window, Canvas& canvas) {
    int settling = SettleFrames;
    while (!box.answered) {
        SDL_Event event;
        if (settling == 0 && SDL_WaitEventTimeout(&event, IdleWaitMilliseconds) == 1) {
            take(box, event);
            settling = SettleFrames;
        }
        while (!box.answered && SDL_PollEvent(&event) == 1) {
            take(box, event);
            settling = SettleFrames;
        }
        layOut(box, window);
        paint(canvas, window);
        settling = std::max(0, settling - 1);
    }
}

} // namespace

namespace desktop {

bool askInWindow(const char* title, const char* text, Buttons buttons, Answer& given) {
    SDL_Window* window = gameWindow();
    if (window == nullptr) {
        return false;
    }
    const bool yesNo = buttons == Buttons::YesNo;
    Box box{title, text, yesNo ? YesNo : Ok, yesNo ? int(std::size(YesNo)) : int(std::size(Ok)),
            yesNo ? Answer::No : Answer::Ok};
    SDL_Surface* ground = groundOf(window);
    if (ground == nullptr) {
        return false;
    }
    ImGuiContext* menuBars = ImGui::GetCurrentContext();
    ImGuiContext* own = ImGui::CreateContext();
    ImGui::SetCurrentContext(own);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    Canvas canvas;
    const bool opened = ImGui_ImplSDL2_InitForSDLRenderer(window);
    if (!opened) {
        SDL_FreeSurface(ground);
    } else if (openCanvas(canvas, ground)) {
        letterImGui(scaleFor(canvas.ground));
        run(box, window, canvas);
        releaseCanvas(canvas);
    }
    if (opened) {
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(own);
    ImGui::SetCurrentContext(menuBars);
    if (!box.answered) {
        return false;
    }
    keepKeysUpUntilLetGo();
    spoilScreen();
    given = box.answer;
    return true;
}

} // namespace desktop
