// The one way the page cannot start the game: no 2-D drawing on the
// canvas. It shows its "Fehler" box and leaves its text on the page, which
// then says the game has ended. A small browser window is no such way: the
// desktop's 800 x 600 rule is not the page's, which scales its picture.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { openGame, probe, waitFor } = require('./lib');

const NoDrawing = 'DirectX 7.0 oder höher konnte nicht korrekt initialisiert werden.';

async function endedWith(game, text) {
  await game.page.waitForSelector('#ended:not([hidden])', { timeout: 15000 });
  assert.deepStrictEqual(game.dialogs, [{ type: 'alert', message: `Fehler\n\n${text}` }]);
  assert.strictEqual(await game.page.$eval('#message', (e) => e.textContent), `Fehler: ${text}`);
  assert.strictEqual(await game.page.$eval('#game', (e) => e.hidden), true);
  const p = await probe(game);
  assert.strictEqual(p.framesShown, 0);
  assert.deepStrictEqual(game.errors, []);
}

// Just under the desktop's rule, and the smallest window the page is made
// for in either orientation.
const sizes = [
  { width: 799, height: 600 },
  { width: 800, height: 599 },
  { width: 320, height: 480 },
  { width: 480, height: 320 },
];

for (const size of sizes) {
  test(`a browser window of ${size.width} x ${size.height} plays`, async () => {
    const game = await openGame({ viewport: size });
    try {
      await waitFor(game, 'frames', (p) => p.framesShown >= 10);
      assert.deepStrictEqual(game.dialogs, []);
      assert.strictEqual(await game.page.$eval('#message', (e) => e.textContent), '');
      assert.deepStrictEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
}

test('without a 2-D context for the canvas the game cannot start', async () => {
  const game = await openGame({
    beforeLoad: () => {
      HTMLCanvasElement.prototype.getContext = () => null;
    },
  });
  try {
    await endedWith(game, NoDrawing);
  } finally {
    await game.close();
  }
});
