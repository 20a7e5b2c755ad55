// The game's pace in a real browser, as far as no load on the machine can
// change it: the page is called on every display refresh, with the
// refresh's time stamp, and runs a frame only on a refresh where its 17 ms
// are up (the mark stepping on by one period, or starting afresh after a
// stall), never two in one refresh. Every refresh of a stretch of play is
// recorded in the page and held against that rule. The frame rate itself
// depends on the machine and is measured by tests/web/measure.js.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { openGame, waitFor, hold } = require('./lib');

const FramePeriod = 17;

// Runs in the page before its own script: each display refresh's time
// stamp, with the frames shown before and after its callbacks.
function recordRefreshes() {
  window.refreshRecord = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const frames = () => (window.glintfallProbe ? window.glintfallProbe().framesShown : 0);
    const before = frames();
    callback(time);
    window.refreshRecord.push({ time, frames: frames() - before });
  });
}

// The refreshes as the game saw them, one entry a time stamp, with the
// frames run on it. Only the game's own callback shows frames, and it is
// asked for on every refresh.
function refreshes(record) {
  const byTime = new Map();
  for (const r of record) byTime.set(r.time, (byTime.get(r.time) || 0) + r.frames);
  return [...byTime].map(([time, frames]) => ({ time, frames }));
}

// The frames the rule runs on these refreshes.
function framesDue(times) {
  let mark = -Infinity;
  return times.map((now) => {
    if (now - mark < FramePeriod) return 0;
    mark = now - mark >= 3 * FramePeriod ? now : mark + FramePeriod;
    return 1;
  });
}

test('a frame runs on each refresh where its period is up, and on no other', async () => {
  const game = await openGame({ beforeLoad: recordRefreshes });
  try {
    await waitFor(game, 'sixty frames', (p) => p.framesShown >= 60);
    await hold(game, ['KeyS']);
    const played = await waitFor(game, 'the game', (p) => p.phase > 0);
    await waitFor(game, 'a hundred frames of play', (p) => p.framesShown >= played.framesShown + 100);
    const { record, framesShown } = await game.page.evaluate(() => ({
      record: window.refreshRecord, framesShown: window.glintfallProbe().framesShown }));
    const seen = refreshes(record);
    assert.ok(seen.length > 160, `${seen.length} refreshes recorded`);
    assert.ok(seen.every((r) => r.frames <= 1), 'never two frames in one refresh');
    const due = framesDue(seen.map((r) => r.time));
    const shown = seen.map((r) => r.frames);
    const first = shown.findIndex((f, i) => f !== due[i]);
    assert.strictEqual(first, -1, first < 0 ? '' :
      `refresh ${first} at ${seen[first].time} ms: ${shown[first]} frames, the rule runs ${due[first]}`);
    assert.strictEqual(shown.reduce((a, b) => a + b, 0), framesShown, 'every frame recorded');
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
