// The game's pace in a real browser: over ten seconds of the display's
// refreshes the game shows 58 to 60 frames a second (17 ms frames, as the
// desktop's wait makes them), counted through the page's probe.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { openGame, waitFor, waitInPage, hold } = require('./lib');

async function clock(game) {
  return game.page.evaluate(() => ({ now: performance.now(), ...window.glintfallProbe() }));
}

test('ten seconds of play run at 58 to 60 frames a second', async () => {
  const game = await openGame();
  try {
    await waitFor(game, 'sixty frames', (p) => p.framesShown >= 60);
    await hold(game, ['KeyS']);
    await waitFor(game, 'the game', (p) => p.phase > 0);
    const start = await clock(game);
    const end = await waitInPage(game, 'ten seconds of play', (from) => {
      const now = performance.now();
      return now - from >= 10000 && { now, ...window.glintfallProbe() };
    }, start.now, 40);
    const seconds = (end.now - start.now) / 1000;
    const framesPerSecond = (end.framesShown - start.framesShown) / seconds;
    const refreshesPerSecond = (end.refreshes - start.refreshes) / seconds;
    console.log(`${framesPerSecond.toFixed(2)} frames a second over ${seconds.toFixed(2)} s` +
                ` (display: ${refreshesPerSecond.toFixed(2)} refreshes a second)`);
    assert.ok(framesPerSecond >= 58 && framesPerSecond <= 60,
      `${framesPerSecond} frames a second`);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
