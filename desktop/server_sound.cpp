#include <chrono>
#include <vector>

#include "desktop/pulse_library.h"
#include "desktop/sound_outputs.h"
#include "desktop/voices.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The server holds 1024 samples (46 ms) for the game and asks for more each
// time a quarter of them has played. It asks early, for what has played, so
// that a frame hands over at most a frame and a quarter's worth.
constexpr uint32_t HeldBytes = 1024 * sizeof(int16_t);
constexpr uint32_t AskedBytes = 256 * sizeof(int16_t);
constexpr auto ConnectDeadline = 2s;
constexpr int ConnectPollMicroseconds = 50000;

const desktop::PulseLibrary* pulse = nullptr;
pa_mainloop* loop = nullptr;
pa_context* context = nullptr;
pa_stream* stream = nullptr;
std::vector<int16_t> mix;

// Runs the server's loop until `done` holds, or gives up at the deadline.
template <typename Condition> bool runLoopUntil(Condition done) {
    const Clock::time_point deadline = Clock::now() + ConnectDeadline;
    while (!done()) {
        if (Clock::now() > deadline || pulse->mainloopPrepare(loop, ConnectPollMicroseconds) < 0 ||
            pulse->mainloopPoll(loop) < 0 || pulse->mainloopDispatch(loop) < 0) {
            return false;
        }
    }
    return true;
}

bool connectContext() {
    loop = pulse->mainloopNew();
    if (loop == nullptr) {
        return false;
    }
    context = pulse->contextNew(pulse->mainloopApi(loop), "Glintfall");
    // A game starts no sound server of its own.
    if (context == nullptr ||
        pulse->contextConnect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return false;
    }
    pa_context_state_t state = PA_CONTEXT_UNCONNECTED;
    return runLoopUntil([&] {
               state = pulse->contextState(context);
               return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
           }) &&
           state == PA_CONTEXT_READY;
}

bool connectStream() {
    const pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(desktop::VoiceRate), 1};
    stream = pulse->streamNew(context, "Glintfall", &format, nullptr);
    const pa_buffer_attr buffering{UINT32_MAX, HeldBytes, UINT32_MAX, AskedBytes, UINT32_MAX};
    if (stream == nullptr ||
        pulse->streamConnectPlayback(stream, nullptr, &buffering, PA_STREAM_EARLY_REQUESTS, nullptr,
                                     nullptr) < 0) {
        return false;
    }
    pa_stream_state_t state = PA_STREAM_UNCONNECTED;
    return runLoopUntil([&] {
               state = pulse->streamState(stream);
               return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
           }) &&
           state == PA_STREAM_READY;
}

void disconnect() {
    if (stream != nullptr) {
        pulse->streamDisconnect(stream);
        pulse->streamUnref(stream);
    }
    if (context != nullptr) {
        pulse->contextDisconnect(context);
        pulse->contextUnref(context);
    }
    if (loop != nullptr) {
        pulse->mainloopFree(loop);
    }
    stream = nullptr;
    context = nullptr;
    loop = nullptr;
}

} // namespace

namespace desktop {

const bool serverSoundBuilt = true;

bool openServerSound() {
    pulse = openedPulse();
    if (pulse == nullptr) {
        return false;
    }
    if (!connectContext() || !connectStream()) {
        disconnect();
        return false;
    }
    return true;
}

// Takes in what the server asked for since, and hands it the next samples
// of the mix.
void handOverToServer() {
    for (int pass = 0; pass < 8 && pulse->mainloopIterate(loop, 0, nullptr) > 0; ++pass) {
    }
    if (pulse->streamState(stream) != PA_STREAM_READY) {
        return;
    }
    mix.resize(pulse->streamWritableSize(stream) / sizeof(int16_t));
    if (mix.empty()) {
        return;
    }
    mixVoices(mix.data(), mix.size());
    pulse->streamWrite(stream, mix.data(), mix.size() * sizeof(int16_t), nullptr, 0,
                       PA_SEEK_RELATIVE);
    pulse->mainloopIterate(loop, 0, nullptr);
}

void closeServerSound() {
    disconnect();
}

} // namespace desktop
