// Takes the README's pictures of the page in headless Chromium, a game under
// way with a few blocks dropped: docs/web.png in a desktop browser with the
// menu bar above the picture, played by keys, or docs/phone.png on an
// emulated phone held upright, played by touch.
//
//   GLINTFALL_WEB_PAGE=build-web/glintfall.html node tests/web/screenshot.js docs/web.png
//   GLINTFALL_WEB_PAGE=build-web/glintfall.html node tests/web/screenshot.js docs/phone.png phone
'use strict';

const { Phase, openGame, waitFor, hold } = require('./lib');
const { touchScreen, fingers, control } = require('./fingers');

// A few blocks moved, turned and dropped, then the next one falling.
async function playAFewBlocks(game, act) {
  await waitFor(game, 'the title', (p) => p.framesShown > 0);
  await act('start');
  await waitFor(game, 'a new game', (p) => p.phase > Phase.Title);
  for (const move of ['left', 'right', 'turn-clockwise', null]) {
    await waitFor(game, 'a falling block', (p) => p.phase === Phase.Falling);
    for (let i = 0; i < 3 && move; i++) await act(move);
    await act('drop');
  }
  await waitFor(game, 'the next block in the well', (p) => p.phase === Phase.Falling);
}

const keys = {
  start: 'KeyS', left: 'ArrowLeft', right: 'ArrowRight', 'turn-clockwise': 'KeyX', drop: 'ArrowDown',
};

async function desktopShot(out) {
  const game = await openGame({ viewport: { width: 800, height: 600 } });
  try {
    await playAFewBlocks(game, (action) => hold(game, [keys[action]]));
    const box = await game.page.$eval('#game', (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    const margin = 16;
    await game.page.screenshot({
      path: out,
      clip: { x: box.x - margin, y: box.y - margin, width: box.width + 2 * margin,
              height: box.height + 2 * margin },
    });
  } finally {
    await game.close();
  }
}

// Each touch is held until the game has shown two frames with it.
async function phoneShot(out) {
  const game = await openGame({ viewport: touchScreen(390, 844, 2) });
  try {
    const hand = await fingers(game);
    await playAFewBlocks(game, async (action) => {
      await hand.put(1, control(action === 'start' ? 'picture' : action));
      const down = await waitFor(game, 'a frame', (p) => p.framesShown > 0);
      await waitFor(game, 'two frames', (p) => p.framesShown >= down.framesShown + 2);
      await hand.lift(1);
    });
    await game.page.screenshot({ path: out });
  } finally {
    await game.close();
  }
}

async function main() {
  const [out, kind] = process.argv.slice(2);
  if (!out) throw new Error('usage: screenshot.js OUT.png [phone]');
  await (kind === 'phone' ? phoneShot(out) : desktopShot(out));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
