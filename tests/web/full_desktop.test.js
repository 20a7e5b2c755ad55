// Left Alt with F (or the menu's FullScreen) spreads the picture over the
// browser's full screen: first enlarged by the largest whole multiple that
// fits, every picture pixel a crisp square, then smoothly to the full size.
// Again, and the page is windowed with a fresh menu whose marks show the
// flags as they are.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { engine, openGame, probe, waitFor, hold, canvasFrame } = require('./lib');

async function fullScreen(game) {
  await waitFor(game, 'frames', (p) => p.framesShown >= 5);
  await hold(game, ['AltLeft', 'KeyF']);
  return waitFor(game, 'the full screen', (q) => q.windowedMode === 0 && q.fullScreen === 'stage');
}

test('full desktop: the stretch is crisp at whole multiples', async () => {
  const game = await openGame({ viewport: { width: 1280, height: 960 } });
  try {
    const p = await fullScreen(game);
    const before = p.framesShown;
    await waitFor(game, 'frames in full screen', (q) => q.framesShown >= before + 5);
    const shot = await canvasFrame(game);
    assert.strictEqual(shot.width, 1280);
    assert.strictEqual(shot.height, 960);
    // Twice the size in each direction: every 2 x 2 square is one colour.
    let mixed = 0, colours = new Set();
    for (let y = 0; y < 960; y += 2) {
      for (let x = 0; x < 1280; x += 2) {
        const a = shot.pixels[y * 1280 + x];
        colours.add(a);
        if (shot.pixels[y * 1280 + x + 1] !== a || shot.pixels[(y + 1) * 1280 + x] !== a ||
            shot.pixels[(y + 1) * 1280 + x + 1] !== a) mixed++;
      }
    }
    assert.strictEqual(mixed, 0);
    assert.ok(colours.size > 100, 'a picture, not a blank');
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

// WebKitGTK's MiniBrowser, the one WebKit browser here, takes left Alt with
// F for its own window while it shows a page in full screen.
const altFTaken = engine === 'webkit' && 'MiniBrowser takes Alt+F in its full screen';

test('full desktop and back: the menu made by the way back shows the flags', { skip: altFTaken },
  async () => {
  const game = await openGame({ viewport: { width: 1280, height: 960 } });
  try {
    await fullScreen(game);
    // M in full screen changes the flag; the menu made by the way back shows it.
    let p = await hold(game, ['KeyM']);
    assert.strictEqual(p.soundOn, 0);
    p = await hold(game, ['AltLeft', 'KeyF']);
    p = await waitFor(game, 'the window again', (q) => q.windowedMode === 1 && q.fullScreen === '');
    const window = await game.page.evaluate(() => ({
      width: document.getElementById('screen').width,
      music: document.querySelector('.item[data-number="5"]').getAttribute('aria-checked'),
    }));
    assert.deepStrictEqual(window, { width: 640, music: 'false' });
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('at a size that is no whole multiple, the enlarged picture is smoothed to fit', async () => {
  const game = await openGame({ viewport: { width: 1000, height: 700 } });
  try {
    await waitFor(game, 'frames', (p) => p.framesShown >= 5);
    await hold(game, ['AltLeft', 'KeyF']);
    const p = await waitFor(game, 'the full screen', (q) => q.windowedMode === 0);
    await waitFor(game, 'frames in full screen', (q) => q.framesShown >= p.framesShown + 5);
    const shot = await canvasFrame(game);
    assert.strictEqual(shot.width, 1000);
    assert.strictEqual(shot.height, 700);
    // Smoothing makes colours between neighbouring picture pixels.
    const colours = new Set(shot.pixels);
    assert.ok(colours.size > 1000);
  } finally {
    await game.close();
  }
});
