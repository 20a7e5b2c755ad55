#include "desktop/pulse_library.h"

#include <dlfcn.h>

#include "desktop/library_symbols.h"

namespace desktop {

namespace {

constexpr const char* PulseSoname = "libpulse.so.0";

PulseLibrary pulse{};
bool pulseTried = false;
bool pulseComplete = false;

// The library stays loaded for the rest of the run, like any linked one.
void openPulse() {
    void* library = dlopen(PulseSoname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return;
    }
    pulseComplete =
        findSymbol(library, "pa_mainloop_new", pulse.mainloopNew) &&
        findSymbol(library, "pa_mainloop_get_api", pulse.mainloopApi) &&
        findSymbol(library, "pa_mainloop_iterate", pulse.mainloopIterate) &&
        findSymbol(library, "pa_mainloop_prepare", pulse.mainloopPrepare) &&
        findSymbol(library, "pa_mainloop_poll", pulse.mainloopPoll) &&
        findSymbol(library, "pa_mainloop_dispatch", pulse.mainloopDispatch) &&
        findSymbol(library, "pa_mainloop_free", pulse.mainloopFree) &&
        findSymbol(library, "pa_context_new", pulse.contextNew) &&
        findSymbol(library, "pa_context_connect", pulse.contextConnect) &&
        findSymbol(library, "pa_context_get_state", pulse.contextState) &&
        findSymbol(library, "pa_context_disconnect", pulse.contextDisconnect) &&
        findSymbol(library, "pa_context_unref", pulse.contextUnref) &&
        findSymbol(library, "pa_stream_new", pulse.streamNew) &&
        findSymbol(library, "pa_stream_connect_playback", pulse.streamConnectPlayback) &&
        findSymbol(library, "pa_stream_get_state", pulse.streamState) &&
        findSymbol(library, "pa_stream_writable_size", pulse.streamWritableSize) &&
        findSymbol(library, "pa_stream_write", pulse.streamWrite) &&
        findSymbol(library, "pa_stream_disconnect", pulse.streamDisconnect) &&
        findSymbol(library, "pa_stream_unref", pulse.streamUnref);
}

} // namespace

const PulseLibrary* openedPulse() {
    if (!pulseTried) {
        pulseTried = true;
        openPulse();
    }
    return pulseComplete ? &pulse : nullptr;
}

} // namespace desktop
