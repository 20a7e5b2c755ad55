// The two ways the page cannot start the game: a browser window too small
// for 800 x 600, and no 2-D drawing on the canvas. Each shows its "Fehler"
// box and leaves its text on the page, which then says the game has ended.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { openGame, probe, waitFor } = require('./lib');

const TooSmall = 'Auflösung 800x600 oder höher erforderlich..';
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

const sizes = [
  { width: 799, height: 600, fits: false },
  { width: 800, height: 599, fits: false },
  { width: 640, height: 480, fits: false },
  { width: 800, height: 600, fits: true },
];

for (const size of sizes) {
  test(`a browser window of ${size.width} x ${size.height} ${size.fits ? 'plays' : 'is too small'}`,
    async () => {
      const game = await openGame({ viewport: { width: size.width, height: size.height } });
      try {
        if (size.fits) {
          await waitFor(game, 'frames', (p) => p.framesShown >= 10);
          assert.deepStrictEqual(game.dialogs, []);
        } else {
          await endedWith(game, TooSmall);
        }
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
