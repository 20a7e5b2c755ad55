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
const { openGame, probe, waitFor, pagePath } = require('./lib');

const titleFramesTool = process.env.GLINTFALL_TITLE_FRAMES;
const FrameCount = 60;
const FramePixels = 640 * 480;

// A 53-bit hash of a picture's 0xRRGGBB pixels; the same function runs in
// the page on its canvas.
function pictureHash(pixels) {
  let h1 = 0xdeadbeef, h2 = 0x41c6ce57;
  for (let i = 0; i < pixels.length; i++) {
    const p = pixels[i];
    h1 = Math.imul(h1 ^ p, 2654435761);
    h2 = Math.imul(h2 ^ p, 1597334677);
  }
  h1 = Math.imul(h1 ^ (h1 >>> 16), 2246822507) ^ Math.imul(h2 ^ (h2 >>> 13), 3266489909);
  h2 = Math.imul(h2 ^ (h2 >>> 16), 2246822507) ^ Math.imul(h1 ^ (h1 >>> 13), 3266489909);
  return 4294967296 * (2097151 & h2) + (h1 >>> 0);
}

function desktopFrameHashes() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'glintfall-frames-'));
  const file = path.join(dir, 'title.bin');
  try {
    execFileSync(titleFramesTool, [String(FrameCount), file]);
    const bytes = fs.readFileSync(file);
    assert.strictEqual(bytes.length, FrameCount * FramePixels * 4);
    const hashes = [];
    for (let n = 0; n < FrameCount; n++) {
      const frame = new Uint32Array(bytes.buffer, bytes.byteOffset + n * FramePixels * 4, FramePixels);
      hashes.push(pictureHash(frame.map((p) => p & 0xffffff)));
    }
    return hashes;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Runs in the page before its own script: after every display refresh that
// showed a new picture, the canvas is read and hashed with the number of
// the frame it shows (the last the refresh ran), up to frame `count`.
function watchFrames(count, hashSource) {
  const hash = eval(`(${hashSource})`);
  window.shownFrames = [];
  const request = window.requestAnimationFrame.bind(window);
  const copy = document.createElement('canvas');
  let shown = 0;
  window.requestAnimationFrame = (callback) => request((time) => {
    callback(time);
    const p = window.glintfallProbe ? window.glintfallProbe() : { framesShown: 0, framesRun: 0 };
    if (p.framesShown === shown || p.framesRun > count) return;
    shown = p.framesShown;
    // Read through a copy made for reading, so that the browser finds no
    // fault with the page's own canvas for being read again and again.
    const canvas = document.getElementById('screen');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const reader = copy.getContext('2d', { willReadFrequently: true });
    reader.drawImage(canvas, 0, 0);
    const data = reader.getImageData(0, 0, canvas.width, canvas.height).data;
    const pixels = new Uint32Array(data.length / 4);
    for (let i = 0; i < pixels.length; i++) {
      pixels[i] = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
    }
    window.shownFrames.push({ frame: p.framesRun, hash: hash(pixels), size: [canvas.width, canvas.height] });
  });
}

test('the first title frames are the desktop build\'s, pixel for pixel, with no console error',
  async () => {
    const desktop = desktopFrameHashes();
    // The sky moves a pixel every few frames, so a frame shown out of step
    // would be caught.
    assert.ok(new Set(desktop).size >= 10);
    const game = await openGame({
      beforeLoad: `(${watchFrames})(${FrameCount}, ${JSON.stringify(pictureHash.toString())})`,
    });
    try {
      await waitFor(game, `${FrameCount} frames`, (p) => p.framesRun >= FrameCount + 1);
      const shown = await game.page.evaluate(() => window.shownFrames);
      // A refresh that runs several frames shows the last: the frames shown
      // rise, from the first to one of the last few.
      assert.strictEqual(shown[0].frame, 1);
      assert.ok(shown[shown.length - 1].frame > FrameCount - 4, 'shown up to the last frames');
      assert.ok(new Set(shown.map((s) => desktop[s.frame - 1])).size >= 5, 'pictures that differ');
      shown.forEach((s, n) => {
        if (n > 0) assert.ok(s.frame > shown[n - 1].frame, 'each picture a later frame');
        assert.deepStrictEqual(s.size, [640, 480]);
        assert.strictEqual(s.hash, desktop[s.frame - 1], `frame ${s.frame} differs from the desktop's`);
      });
      const p = await probe(game);
      assert.strictEqual(p.phase, 0);
      console.log(`page ${fs.statSync(pagePath).size} bytes; first frame shown ` +
                  `${p.firstFrameAt.toFixed(0)} ms after the page was opened`);
      assert.deepStrictEqual(game.errors, []);
      assert.deepStrictEqual(game.dialogs, []);
      assert.strictEqual(await game.page.title(), 'Glintfall v0.11f2 (061222)');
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

// The runtime's and the game's names stay inside the page's script: a
// page's other scripts, or a browser extension, find only the probe.
test('the page adds no name to the window but the probe', async () => {
  const game = await openGame({
    beforeLoad: () => {
      window.namesBefore = new Set(Object.getOwnPropertyNames(window));
    },
  });
  try {
    await waitFor(game, 'frames', (p) => p.framesShown >= 3);
    const added = await game.page.evaluate(() => Object.getOwnPropertyNames(window)
      .filter((name) => !window.namesBefore.has(name) && name !== 'namesBefore'));
    assert.deepStrictEqual(added, ['glintfallProbe']);
  } finally {
    await game.close();
  }
});
