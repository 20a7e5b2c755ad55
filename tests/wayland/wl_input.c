// The tests' keyboard and mouse on a Wayland compositor: a virtual keyboard
// that presses keys by their position (Linux input codes, as the game reads
// them whatever the layout) and a virtual pointer that moves to a place of
// the desktop and clicks. It reads commands, one a line, from its standard
// input and answers "ok" to each once the compositor has taken it:
//
//   down CODE...   holds the keys, in that order
//   up CODE...     lets them go, in the reverse order
//   tap CODE       presses and lets go
//   move X Y       the pointer to (X, Y) of the desktop, in its logical units
//   click          the left button pressed and let go
//
//   wl_input DESKTOP_WIDTH DESKTOP_HEIGHT   (WAYLAND_DISPLAY names the compositor)
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "virtual-keyboard-unstable-v1.h"
#include "wlr-virtual-pointer-unstable-v1.h"

enum { LeftButton = 0x110, Pressed = 1, Released = 0 };
// The modifiers of the keymap below, by their key codes: Shift, Control and
// Alt, left and right. The compositor hands key events to programs as they
// come, but it learns the modifiers only from the client.
enum { ShiftMask = 1, ControlMask = 4, AltMask = 8 };

static struct wl_seat* seat;
static struct zwp_virtual_keyboard_manager_v1* keyboards;
static struct zwlr_virtual_pointer_manager_v1* pointers;
static struct zwp_virtual_keyboard_v1* keyboard;
static struct zwlr_virtual_pointer_v1* pointer;
static unsigned modifiers;
static unsigned desktopWidth, desktopHeight;

static void announce(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL) {
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        keyboards = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        pointers = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    }
}

static void withdraw(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {announce, withdraw};

static uint32_t milliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// The US layout of the evdev rules: the codes are positions, so any layout
// would do; this one is on every system with a compositor.
static int sendKeymap(void) {
    struct xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    struct xkb_keymap* keymap =
        context != NULL ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                        : NULL;
    char* text =
        keymap != NULL ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : NULL;
    int fd = memfd_create("keymap", MFD_CLOEXEC);
    int ok = 0;
    if (text != NULL && fd >= 0) {
        const size_t size = strlen(text) + 1;
        ok = write(fd, text, size) == (ssize_t)size;
        if (ok) {
            zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                           (uint32_t)size);
        }
    }
    if (fd >= 0) {
        close(fd);
    }
    free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return ok;
}

static unsigned modifierOf(unsigned code) {
    switch (code) {
    case 42:
    case 54:
        return ShiftMask;
    case 29:
    case 97:
        return ControlMask;
    case 56:
    case 100:
        return AltMask;
    default:
        return 0;
    }
}

static void sendKey(unsigned code, unsigned state) {
    zwp_virtual_keyboard_v1_key(keyboard, milliseconds(), code, state);
    const unsigned modifier = modifierOf(code);
    if (modifier != 0) {
        modifiers = state == Pressed ? modifiers | modifier : modifiers & ~modifier;
        zwp_virtual_keyboard_v1_modifiers(keyboard, modifiers, 0, 0, 0);
    }
}

static void sendButton(unsigned state) {
    zwlr_virtual_pointer_v1_button(pointer, milliseconds(), LeftButton, state);
    zwlr_virtual_pointer_v1_frame(pointer);
}

// The codes after the command's word; at most a handful.
static int readCodes(char* rest, unsigned* codes, int most) {
    int count = 0;
    for (char* word = strtok(rest, " \t\n"); word != NULL && count < most;
         word = strtok(NULL, " \t\n")) {
        codes[count++] = (unsigned)strtoul(word, NULL, 10);
    }
    return count;
}

static int obey(char* line) {
    unsigned codes[8];
    char* rest = line;
    char* word = strsep(&rest, " \t\n");
    if (rest == NULL) {
        rest = "";
    }
    if (strcmp(word, "down") == 0) {
        const int count = readCodes(rest, codes, 8);
        for (int i = 0; i < count; i++) {
            sendKey(codes[i], Pressed);
        }
    } else if (strcmp(word, "up") == 0) {
        const int count = readCodes(rest, codes, 8);
        for (int i = count - 1; i >= 0; i--) {
            sendKey(codes[i], Released);
        }
    } else if (strcmp(word, "tap") == 0 && readCodes(rest, codes, 1) == 1) {
        sendKey(codes[0], Pressed);
        sendKey(codes[0], Released);
    } else if (strcmp(word, "move") == 0 && readCodes(rest, codes, 2) == 2) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, milliseconds(), codes[0], codes[1],
                                                desktopWidth, desktopHeight);
        zwlr_virtual_pointer_v1_frame(pointer);
    } else if (strcmp(word, "click") == 0) {
        sendButton(Pressed);
        sendButton(Released);
    } else {
        return 0;
    }
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: wl_input DESKTOP_WIDTH DESKTOP_HEIGHT\n");
        return 2;
    }
    desktopWidth = (unsigned)strtoul(argv[1], NULL, 10);
    desktopHeight = (unsigned)strtoul(argv[2], NULL, 10);
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "wl_input: no Wayland compositor\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    wl_display_roundtrip(display);
    if (seat == NULL || keyboards == NULL || pointers == NULL) {
        fprintf(stderr, "wl_input: the compositor offers no virtual keyboard or pointer\n");
        return 1;
    }
    keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards, seat);
    pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers, seat);
    if (!sendKeymap()) {
        fprintf(stderr, "wl_input: no keymap\n");
        return 1;
    }
    wl_display_roundtrip(display);
    setvbuf(stdout, NULL, _IOLBF, 0);
    char* line = NULL;
    size_t size = 0;
    while (getline(&line, &size, stdin) > 0) {
        const int known = obey(line);
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "wl_input: the compositor went away\n");
            return 1;
        }
        puts(known ? "ok" : "unknown");
    }
    free(line);
    zwp_virtual_keyboard_v1_destroy(keyboard);
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
