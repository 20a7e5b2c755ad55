// A read-only look into the running page for tests and for the curious:
// window.glintfallProbe() returns the game's phase, its counters and the
// page's own counts of refreshes, frames run and shown, and sounds started.
mergeInto(LibraryManager.library, {
  $GlintfallProbe__deps: ['$GlintfallScreen', '$GlintfallAudio', '$GlintfallMenu', '$GlintfallLoop'],
  $GlintfallProbe__postset: 'window.glintfallProbe = GlintfallProbe.read;',
  $GlintfallProbe: {
    game: {},
    read: () => {
      // The game's numbers exist once its code is running.
      if (runtimeInitialized) _glintfallReportGame();
      const audio = GlintfallAudio.context;
      return Object.assign({
        refreshes: GlintfallLoop.refreshes,
        framesRun: GlintfallLoop.framesRun,
        framesShown: GlintfallScreen.flips,
        firstFrameAt: GlintfallScreen.firstFlipAt,
        soundsAsked: GlintfallAudio.asked,
        soundsStarted: GlintfallAudio.started,
        voicesSounding: GlintfallAudio.sounding,
        audioState: audio ? audio.state : 'none',
        menuOpen: GlintfallMenu.openMenu >= 0,
        fullScreen: document.fullscreenElement ? document.fullscreenElement.id : '',
      }, GlintfallProbe.game);
    },
  },

  glintfall_reportGame__deps: ['$GlintfallProbe'],
  glintfall_reportGame: function(phase, score, pendingScore, hiScore, gemsCleared, level,
                                 levelProgress, paused,
                                 soundOn, windowedMode, blockX, blockTargetX, blockY, blockGems,
                                 nextGems,
                                 gemsInWell) {
    GlintfallProbe.game = {
      phase, score, pendingScore, hiScore, gemsCleared, level, levelProgress, paused, soundOn,
      windowedMode, blockX, blockTargetX, blockY,
      blockGems: HEAP32.subarray(blockGems >> 2, (blockGems >> 2) + 4).join(','),
      nextGems: HEAP32.subarray(nextGems >> 2, (nextGems >> 2) + 4).join(','),
      gemsInWell: gemsInWell,
    };
  },
});
