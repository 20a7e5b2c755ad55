// Takes docs/web.png: the page in headless Chromium, a game under way with
// a few blocks dropped, the menu bar above it.
//
//   GLINTFALL_WEB_PAGE=build-web/glintfall.html node tests/web/screenshot.js docs/web.png
'use strict';

const { Phase, openGame, waitFor, hold } = require('./lib');

async function main() {
  const out = process.argv[2];
  if (!out) throw new Error('usage: screenshot.js OUT.png');
  const game = await openGame({ viewport: { width: 800, height: 600 } });
  try {
    await waitFor(game, 'the title', (p) => p.framesShown > 0);
    await hold(game, ['KeyS']);
    for (const move of [['ArrowLeft'], ['ArrowRight'], ['KeyX'], []]) {
      await waitFor(game, 'a falling block', (p) => p.phase === Phase.Falling);
      for (let i = 0; i < 3 && move.length; i++) await hold(game, move);
      await hold(game, ['ArrowDown']);
    }
    await waitFor(game, 'the next block in the well', (p) => p.phase === Phase.Falling);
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

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
