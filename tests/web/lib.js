// Shared steps of the page's tests: Chromium started headless with a fresh
// profile, the page opened from disk (or a given address), its console and
// dialogs recorded, its read-only probe polled. Every wait polls a condition
// against a generous deadline.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

if (!process.env.GLINTFALL_WEB_PAGE) {
  throw new Error('GLINTFALL_WEB_PAGE must name the built page');
}
const pagePath = path.resolve(process.env.GLINTFALL_WEB_PAGE);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// Phases of the turn cycle.
const Phase = {
  Title: 0, NewGame: 3, Entering: 4, Falling: 5, Dropping: 10, LockDelay: 11, GameOver: 40,
};

function chromiumArgs(autoplay) {
  const args = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
  ];
  if (autoplay) args.push('--autoplay-policy=no-user-gesture-required');
  return args;
}

// Headless itself is puppeteer's to add.
// Opens the page. options: viewport, url, autoplay (default true),
// beforeLoad (a function run in the page before its own script).
async function openGame(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'glintfall-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: chromiumArgs(options.autoplay !== false),
    defaultViewport: options.viewport || { width: 1024, height: 768 },
  });
  const page = await browser.newPage();
  const game = {
    browser, page, profile,
    errors: [],
    dialogs: [],
    // Answers for confirm dialogs in turn: true is Yes; No when none is left.
    answers: [],
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      game.errors.push(`${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => game.errors.push(`page error: ${error.message}`));
  page.on('dialog', async (dialog) => {
    game.dialogs.push({ type: dialog.type(), message: dialog.message() });
    if (dialog.type() === 'confirm' && !game.answers.shift()) {
      await dialog.dismiss();
    } else {
      await dialog.accept();
    }
  });
  if (options.beforeLoad) await page.evaluateOnNewDocument(options.beforeLoad);
  await page.goto(options.url || 'file://' + pagePath);
  return game;
}

// How long a wait may take before it counts as failed: far longer than any
// wait needs on an idle machine, so that a loaded one passes too.
const Patience = 60;

function probe(game) {
  return game.page.evaluate(() => window.glintfallProbe());
}

// Polls the probe until `condition` holds for it; returns that probe.
async function waitFor(game, what, condition, seconds = Patience) {
  const deadline = Date.now() + seconds * 1000;
  let last = null;
  for (;;) {
    last = await probe(game);
    if (condition(last)) return last;
    if (Date.now() > deadline) {
      throw new Error(`timed out waiting for ${what}; last probe ${JSON.stringify(last)}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 15));
  }
}

// Polls a condition evaluated in the page.
async function waitInPage(game, what, fn, arg, seconds = Patience) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await game.page.evaluate(fn, arg);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 15));
  }
}

// Runs in the page: once the game has shown a frame since `press` went
// down, `release` lets it up, in the page itself on the next display
// refresh, before the game can read it again. The game has then seen the
// press in exactly one frame however slowly the test's own messages travel:
// one press, one move, on a loaded machine as on an idle one.
function armRelease(expectedDowns) {
  const frames = () => window.glintfallProbe().framesShown;
  const hold = { downs: 0, framesAtDown: -1, released: null };
  window.glintfallTestHold = hold;
  const countDown = (event) => {
    if (event.isTrusted && event.type === 'keydown' && !event.repeat) hold.downs++;
    if (hold.downs === expectedDowns && hold.framesAtDown < 0) hold.framesAtDown = frames();
  };
  hold.countDown = countDown;
  if (expectedDowns > 0) window.addEventListener('keydown', countDown, true);
  const check = () => {
    if (hold.framesAtDown >= 0 && frames() > hold.framesAtDown) {
      window.removeEventListener('keydown', countDown, true);
      hold.release();
      hold.released = window.glintfallProbe();
      return;
    }
    requestAnimationFrame(check);
  };
  requestAnimationFrame(check);
}

// The keys go down as the browser's own key presses; once the game has seen
// them in one frame the page lets them up (its own key-up events, as the
// browser would send them), and then the browser's key-ups follow, which the
// game takes as keys already up. Returns the probe one frame after the
// release, when the game has also seen the keys up.
async function hold(game, keys) {
  await game.page.evaluate((codes, source) => {
    eval(`(${source})`)(codes.length);
    window.glintfallTestHold.release = () => {
      for (const code of [...codes].reverse()) {
        window.dispatchEvent(new KeyboardEvent('keyup', { code, bubbles: true, cancelable: true }));
      }
    };
  }, keys, armRelease.toString());
  for (const key of keys) await game.page.keyboard.down(key);
  return finishRelease(game, async () => {
    for (const key of [...keys].reverse()) await game.page.keyboard.up(key);
  });
}

// The press, armed by armRelease, was let up in the page: waits for that,
// lets the test's own input go (`letGo`), and returns the probe of the
// first frame after the release.
async function finishRelease(game, letGo) {
  const released = await waitInPage(game, 'a press seen in a frame and let up',
    () => window.glintfallTestHold.released);
  await letGo();
  return waitFor(game, 'a frame after the release', (p) => p.framesShown > released.framesShown);
}

// A gamepad change (see gamepad.test.js's test pad) made and undone the same
// way: `change` applied at once, undone in the page once a frame saw it.
async function holdPad(game, change) {
  await game.page.evaluate((c, source) => {
    eval(`(${source})`)(0);
    const hold = window.glintfallTestHold;
    const pad = window.testPad;
    const set = (pressed, value) => {
      if (c.button !== undefined) {
        pad.buttons[c.button].pressed = pressed;
        pad.buttons[c.button].value = pressed ? 1 : 0;
      }
      if (c.axis !== undefined) pad.axes[c.axis] = value;
      pad.timestamp = performance.now();
    };
    hold.release = () => set(false, 0);
    set(true, c.value);
    hold.framesAtDown = window.glintfallProbe().framesShown;
  }, change, armRelease.toString());
  return finishRelease(game, async () => {});
}

// Blocks played to the end of their turn: each adds 4 to the level's
// progress, eight make a level.
function blocksPlayed(p) {
  return (p.level - 1) * 8 + p.levelProgress / 4;
}

// Resolves after the page's display has refreshed `count` times: the time
// in which a running game would have shown about as many frames.
function displayRefreshes(game, count) {
  return game.page.evaluate((n) => new Promise((resolve) => {
    let seen = 0;
    const refreshed = () => (++seen >= n ? resolve() : requestAnimationFrame(refreshed));
    requestAnimationFrame(refreshed);
  }), count);
}

// The canvas as 0xRRGGBB numbers, with the number of frames shown so far,
// read together in one turn of the page's script.
async function canvasFrame(game) {
  const shot = await game.page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { frames: window.glintfallProbe().framesShown, width: canvas.width,
             height: canvas.height, rgba: btoa(binary) };
  });
  const rgba = Buffer.from(shot.rgba, 'base64');
  const pixels = new Uint32Array(shot.width * shot.height);
  for (let i = 0; i < pixels.length; i++) {
    pixels[i] = (rgba[4 * i] << 16) | (rgba[4 * i + 1] << 8) | rgba[4 * i + 2];
  }
  return { frames: shot.frames, width: shot.width, height: shot.height, pixels };
}

module.exports = {
  Phase, openGame, probe, waitFor, waitInPage, hold, holdPad, blocksPlayed, displayRefreshes,
  canvasFrame,
  pagePath,
};
