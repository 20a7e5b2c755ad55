// A display of a chosen refresh rate, made in the page from the browser's
// own refreshes: for the pace test, and for the bench that holds the game's
// frames a second against the clock.
'use strict';

// Runs in the page before its own script: a display of `hertz` refreshes a
// second, made from the browser's own. Every callback asked for is called at
// the display's next refresh with its time stamp. Below the browser's rate
// a real refresh brings the newest refresh of the display due, if any (as a
// display skips those a busy page missed); above it, every refresh since
// the last real one, in turn. Each refresh is recorded with its time stamp
// and the frames the game ran on it.
function emulateDisplay(hertz) {
  window.refreshRecord = [];
  const period = 1000 / hertz;
  const realRequest = window.requestAnimationFrame.bind(window);
  const framesRun = () => (window.glintfallProbe ? window.glintfallProbe().framesRun : 0);
  let waiting = [];
  let asked = false;
  let lastTick = null;
  const refresh = (time) => {
    const callbacks = waiting;
    waiting = [];
    const before = framesRun();
    for (const callback of callbacks) callback(time);
    window.refreshRecord.push({ time, frames: framesRun() - before });
  };
  const ask = () => {
    if (asked) return;
    asked = true;
    realRequest((now) => {
      asked = false;
      const newest = Math.floor(now / period);
      const first = lastTick === null || hertz <= 60 ? newest : lastTick + 1;
      if (lastTick === null || newest > lastTick) {
        for (let tick = first; tick <= newest; tick++) refresh(tick * period);
        lastTick = newest;
      }
      if (waiting.length > 0) ask();
    });
  };
  window.requestAnimationFrame = (callback) => {
    waiting.push(callback);
    ask();
    return 0;
  };
}

module.exports = { emulateDisplay };
