// The calls of libpulse that the sound server output makes, reached only
// through here: the library is opened at run time, so that the game runs,
// on SDL's own sound, where it is missing.
#pragma once

#include <pulse/pulseaudio.h>

namespace desktop {

struct PulseLibrary {
    pa_mainloop* (*mainloopNew)();
    pa_mainloop_api* (*mainloopApi)(pa_mainloop* loop);
    int (*mainloopIterate)(pa_mainloop* loop, int block, int* result);
    int (*mainloopPrepare)(pa_mainloop* loop, int timeout);
    int (*mainloopPoll)(pa_mainloop* loop);
    int (*mainloopDispatch)(pa_mainloop* loop);
    void (*mainloopFree)(pa_mainloop* loop);
    pa_context* (*contextNew)(pa_mainloop_api* api, const char* name);
    int (*contextConnect)(pa_context* context, const char* server, pa_context_flags_t flags,
                          const pa_spawn_api* spawn);
    pa_context_state_t (*contextState)(const pa_context* context);
    void (*contextDisconnect)(pa_context* context);
    void (*contextUnref)(pa_context* context);
    pa_stream* (*streamNew)(pa_context* context, const char* name, const pa_sample_spec* format,
                            const pa_channel_map* map);
    int (*streamConnectPlayback)(pa_stream* stream, const char* device,
                                 const pa_buffer_attr* buffering, pa_stream_flags_t flags,
                                 const pa_cvolume* volume, pa_stream* syncWith);
    pa_stream_state_t (*streamState)(const pa_stream* stream);
    size_t (*streamWritableSize)(const pa_stream* stream);
    int (*streamWrite)(pa_stream* stream, const void* data, size_t bytes, pa_free_cb_t free,
                       int64_t offset, pa_seek_mode_t seek);
    int (*streamDisconnect)(pa_stream* stream);
    void (*streamUnref)(pa_stream* stream);
};

// The library's calls, or null when it is missing or lacks one of them.
const PulseLibrary* openedPulse();

} // namespace desktop
