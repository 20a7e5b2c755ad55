#include "draw/back_buffer.h"
#include "platform/picture.h"
#include "platform/screen.h"
#include "present/compose.h"

namespace present {

void stageFrame() {
    platform::stageScreen(draw::backBuffer, state.composition.changes);
    state.composition.changes = platform::PictureChanges{false, 0, {}};
}

} // namespace present
