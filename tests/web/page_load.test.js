// The page loads without a complaint, and its first frames of the title are,
// pixel for pixel, those the desktop build composes from the same start.
// Served by a plain static web server it plays the same.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { openGame, probe, waitFor, canvasFrame, pagePath } = require('./lib');

const titleFramesTool = process.env.GLINTFALL_TITLE_FRAMES;
const FrameCount = 120;
const FrameBytes = 640 * 480 * 4;

function desktopFrames() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'glintfall-frames-'));
  const file = path.join(dir, 'title.bin');
  execFileSync(titleFramesTool, [String(FrameCount), file]);
  const bytes = fs.readFileSync(file);
  fs.rmSync(dir, { recursive: true, force: true });
  assert.strictEqual(bytes.length, FrameCount * FrameBytes);
  return (n) => new Uint32Array(bytes.buffer, bytes.byteOffset + (n - 1) * FrameBytes, 640 * 480);
}

function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i++) count += a[i] !== b[i] ? 1 : 0;
  return count;
}

test('the title frames are the desktop build\'s, pixel for pixel, with no console error', async () => {
  const desktop = desktopFrames();
  // The sky moves: consecutive desktop frames differ, so a frame shown out
  // of step would be caught.
  assert.ok(differingPixels(desktop(1), desktop(40)) > 0);
  const game = await openGame();
  try {
    const compared = new Set();
    while (compared.size < 8) {
      const shot = await canvasFrame(game);
      assert.ok(shot.frames <= FrameCount, `only ${compared.size} frames compared in time`);
      if (shot.frames < 1 || compared.has(shot.frames)) continue;
      assert.strictEqual(shot.width, 640);
      assert.strictEqual(shot.height, 480);
      assert.strictEqual(differingPixels(shot.pixels, desktop(shot.frames)), 0,
        `frame ${shot.frames} differs from the desktop's`);
      compared.add(shot.frames);
    }
    const p = await probe(game);
    assert.strictEqual(p.phase, 0);
    console.log(`page ${fs.statSync(pagePath).size} bytes; first frame ${p.firstFrameAt.toFixed(0)} ms` +
                ` after the page was opened; frames compared: ${[...compared].join(' ')}`);
    assert.deepStrictEqual(game.errors, []);
    assert.deepStrictEqual(game.dialogs, []);
    const title = await game.page.title();
    assert.strictEqual(title, 'Glintfall v0.11f2 (061222)');
    const icon = await game.page.$eval('link[rel="icon"]', (link) => link.href);
    assert.match(icon, /^data:image\/png;base64,/);
  } finally {
    await game.close();
  }
});

test('served by a static web server the page plays the same', async () => {
  const page = fs.readFileSync(pagePath);
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    response.end(page);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const game = await openGame({ url: `http://127.0.0.1:${server.address().port}/glintfall.html` });
  try {
    await waitFor(game, 'thirty frames', (p) => p.framesShown >= 30);
    await game.page.keyboard.down('KeyS');
    await waitFor(game, 'the game to start', (p) => p.phase > 0);
    await game.page.keyboard.up('KeyS');
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
    server.close();
  }
});
