// The page's frame loop: one call into the game per display refresh, with
// the refresh's own time stamp. The time stamps of requestAnimationFrame are
// the display's, evenly spaced, while the clock read inside a callback
// wanders by a few milliseconds with the page's load.
mergeInto(LibraryManager.library, {
  $GlintfallLoop: {
    refreshes: 0,
    // Frames the game has run, shown or not: a refresh that comes late
    // runs the frames due and shows the last.
    framesRun: 0,
  },

  glintfall_startDisplayLoop__deps: ['$callUserCallback', '$GlintfallLoop'],
  glintfall_startDisplayLoop: function() {
    const refresh = (time) => {
      let frames = -1;
      GlintfallLoop.refreshes++;
      // Ending the game unwinds out of the call; the runtime's own wrapper
      // takes that quietly, and no further refresh is asked for.
      callUserCallback(() => {
        frames = _glintfallDisplayRefresh(time);
      });
      if (frames < 0) return;
      GlintfallLoop.framesRun += frames;
      requestAnimationFrame(refresh);
    };
    requestAnimationFrame(refresh);
  },
});
