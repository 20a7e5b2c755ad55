#include "present/sound_cues.h"

#include "game/random.h"
#include "game/state.h"
#include "platform/sound.h"
#include "present/catalogue.h"

namespace present {

namespace {

// The impact variant is drawn only for a sound that really plays, so a
// silent game leaves the shared generator alone.
void playCue(int32_t cue) {
    switch (cue) {
    case game::CueExplosion:
        platform::playSound(SoundExplosion);
        break;
    case game::CueRotationEnd:
    case game::CueImpact:
        platform::playSound(SoundImpactBase + game::random(2));
        break;
    case game::CueMatch:
        platform::playSound(SoundMatch);
        break;
    default:
        break;
    }
}

} // namespace

// Whatever was asked for and whether or not it played, nothing carries over
// into the next frame.
void playSoundCue() {
    if (state.game.soundOn == 1) {
        playCue(state.game.SoundCue);
    }
    state.game.SoundCue = game::CueNone;
}

} // namespace present
