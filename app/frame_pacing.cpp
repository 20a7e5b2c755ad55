#include "app/frame_pacing.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/screen.h"
#include "present/compose.h"
#include "state/state.h"

namespace app {

namespace {

constexpr uint64_t MicrosecondsPerMillisecond = 1000;
// Room kept beyond the work's own time, for a frame a little slower than
// the ones before it and for a wake-up a little late.
constexpr uint64_t SpareMargin = 500;
constexpr uint64_t SmallestMargin = 1000;
// A margin of a whole frame would read the keys right after the last flip,
// as a game without a margin does.
constexpr uint64_t LargestMargin = 16000;
// A margin larger than the work needs comes down by this part of the
// difference a frame, so one quick frame does not leave the next one late.
constexpr uint64_t MarginEasing = 8;

uint32_t budgetOf(int32_t framesPerSecond) {
    return static_cast<uint32_t>(1000 / framesPerSecond);
}

// The elapsed time is an unsigned 32-bit difference, so the wrap of the
// millisecond clock after 2^32 ms does no harm.
bool frameDue(uint32_t budget) {
    return platform::clockMilliseconds() - state.shell.lastFrameMark > budget;
}

// The work's time counts from the moment it was to start, so a wake-up that
// comes late counts as the work's own. A frame that switched the display
// says nothing of the frames to come.
void learnMargin(uint64_t ready) {
    FramePacingRecord& pacing = state.shell.FramePacing;
    if (!pacing.timed || state.shell.windowedMode != pacing.windowedAtStart) {
        return;
    }
    const uint64_t work = ready > pacing.workStart ? ready - pacing.workStart : 0;
    const uint64_t needed = std::clamp(work + SpareMargin, SmallestMargin, LargestMargin);
    if (needed >= pacing.margin) {
        pacing.margin = needed;
    } else {
        pacing.margin -= (pacing.margin - needed + MarginEasing - 1) / MarginEasing;
    }
}

} // namespace

// The frame is due at the first millisecond past the budget, on the
// microsecond clock the start of that millisecond.
void sleepUntilFrameWork(int32_t framesPerSecond) {
    FramePacingRecord& pacing = state.shell.FramePacing;
    const uint32_t budget = budgetOf(framesPerSecond);
    const uint64_t now = platform::clockMicroseconds();
    const uint32_t elapsed =
        static_cast<uint32_t>(now / MicrosecondsPerMillisecond) - state.shell.lastFrameMark;
    pacing.windowedAtStart = state.shell.windowedMode;
    if (elapsed > budget) {
        pacing.timed = false;
        platform::sleepMilliseconds(1);
        pacing.due = platform::clockMicroseconds();
        return;
    }
    const uint64_t dueMillisecond = now / MicrosecondsPerMillisecond + (budget + 1 - elapsed);
    pacing.due = dueMillisecond * MicrosecondsPerMillisecond;
    pacing.workStart = std::max(now, pacing.due - std::min(pacing.margin, pacing.due));
    pacing.timed = true;
    platform::sleepUntilMicroseconds(pacing.workStart);
}

// The platform readies the picture (scaling it to the desktop) before the
// sleep, so that it is done while the frame waits, not added to its period.
// A sleep that ends early is followed by another.
void showFrameWhenDue(int32_t framesPerSecond) {
    present::stageFrame();
    learnMargin(platform::clockMicroseconds());
    const uint32_t budget = budgetOf(framesPerSecond);
    while (!frameDue(budget)) {
        platform::sleepUntilMicroseconds(state.shell.FramePacing.due);
    }
    platform::flipScreen();
    state.shell.lastFrameMark = platform::clockMilliseconds();
}

} // namespace app
