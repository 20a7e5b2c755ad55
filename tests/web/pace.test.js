// The game's pace in a real browser, as far as no load on the machine can
// change it: the page is called on every display refresh, with the
// refresh's time stamp, and runs every frame whose 17 ms period has come
// since the last frame's mark (the mark stepping on by whole periods), up
// to four; a refresh later than that starts afresh, as after a stall. Every
// refresh of a stretch of play is recorded in the page and held against
// that rule, on displays of 30 to 144 Hz. The frame rate itself depends on
// the machine and is measured by bench/web_engines.js.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { openGame, waitFor, hold } = require('./lib');
const { emulateDisplay } = require('./emulated_display');

const FramePeriod = 17;
const MostFramesPerRefresh = 4;

// The frames the rule runs on refreshes at these times.
function framesDue(times) {
  let mark = -Infinity;
  return times.map((now) => {
    const periods = Math.floor((now - mark) / FramePeriod);
    if (periods > MostFramesPerRefresh) {
      mark = now;
      return 1;
    }
    mark += periods * FramePeriod;
    return periods;
  });
}

for (const hertz of [30, 40, 50, 60, 120, 144]) {
  test(`at ${hertz} Hz the frames due run on each refresh, and no others`, async () => {
    const game = await openGame({ beforeLoad: `(${emulateDisplay})(${hertz})` });
    try {
      await waitFor(game, 'sixty frames', (p) => p.framesRun >= 60);
      await hold(game, ['KeyS']);
      const played = await waitFor(game, 'the game', (p) => p.phase > 0);
      await waitFor(game, 'a hundred frames of play', (p) => p.framesRun >= played.framesRun + 100);
      const { record, framesRun } = await game.page.evaluate(() => ({
        record: window.refreshRecord, framesRun: window.glintfallProbe().framesRun }));
      const run = record.map((r) => r.frames);
      const due = framesDue(record.map((r) => r.time));
      const first = run.findIndex((f, i) => f !== due[i]);
      assert.strictEqual(first, -1, first < 0 ? '' :
        `refresh ${first} at ${record[first].time} ms: ${run[first]} frames, the rule runs ${due[first]}`);
      assert.strictEqual(run.reduce((a, b) => a + b, 0), framesRun, 'every frame recorded');
      // Below 1000 / 17 refreshes a second the display's refreshes must
      // carry two frames now and then, or the game would fall behind.
      if (hertz < 1000 / FramePeriod) assert.ok(run.some((f) => f >= 2), 'two frames in a refresh');
      assert.deepStrictEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
}
