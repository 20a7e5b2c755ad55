// Shared steps of the page's tests: a browser started with a fresh profile
// (Chromium or Firefox headless through puppeteer, WebKit through its
// WebDriver, in the engine GLINTFALL_WEB_ENGINE names), the page opened from
// disk (or a given address), its console and dialogs recorded, its
// read-only probe polled. Every wait polls a condition against a generous
// deadline.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const webkit = require('./webkit');
const soundServer = require('./sound_server');

if (!process.env.GLINTFALL_WEB_PAGE) {
  throw new Error('GLINTFALL_WEB_PAGE must name the built page');
}
const pagePath = path.resolve(process.env.GLINTFALL_WEB_PAGE);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const firefox = process.env.FIREFOX || '/usr/bin/firefox-esr';

// The engine the tests play the page in: chromium, firefox or webkit.
const engine = process.env.GLINTFALL_WEB_ENGINE || 'chromium';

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

// Firefox's own rule lets a page sound only after a key, a click or a touch;
// autoplay lifts it, as Chromium's flag does.
function firefoxPrefs(autoplay) {
  const prefs = { 'media.autoplay.block-webaudio': !autoplay };
  if (autoplay) prefs['media.autoplay.default'] = 0;
  return prefs;
}

// Why the engine cannot run here, or null.
function engineMissing() {
  if (engine === 'chromium') return fs.existsSync(chromium) ? null : `no browser at ${chromium}: run scripts/install-deps.sh browsers`;
  if (engine === 'firefox') return fs.existsSync(firefox) ? null : `no browser at ${firefox}: run scripts/install-deps.sh browsers`;
  if (engine === 'webkit') return webkit.available() || soundServer.available();
  return `no engine ${engine}: chromium, firefox or webkit`;
}

// Headless itself is puppeteer's to add.
function launchPuppeteer(options, profile, env) {
  const viewport = options.viewport || { width: 1024, height: 768 };
  const autoplay = options.autoplay !== false;
  if (engine === 'firefox') {
    // Its headless screen the viewport's size, so that its full screen is
    // too, as in headless Chromium.
    return puppeteer.launch({
      browser: 'firefox', executablePath: firefox, headless: true, userDataDir: profile,
      extraPrefsFirefox: firefoxPrefs(autoplay), defaultViewport: viewport,
      env: {
        ...process.env, ...env,
        MOZ_HEADLESS_WIDTH: String(viewport.width), MOZ_HEADLESS_HEIGHT: String(viewport.height),
      },
    });
  }
  return puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: chromiumArgs(autoplay), defaultViewport: viewport,
  });
}

// Puppeteer's console types: 'warning' from Chromium, 'warn' from Firefox.
function watchPuppeteerPage(game) {
  const { page } = game;
  page.on('console', (message) => {
    const type = message.type();
    if (type === 'error' || type === 'warning' || type === 'warn') {
      game.errors.push(`${type === 'warn' ? 'warning' : type}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => game.errors.push(`page error: ${error.message}`));
  // A test may close the browser while the answer is on its way.
  page.on('dialog', async (dialog) => {
    const accept = game.noteDialog({ type: dialog.type(), message: dialog.message() });
    try {
      if (accept) await dialog.accept();
      else await dialog.dismiss();
    } catch (error) {
      if (!game.closing) throw error;
    }
  });
}

// A browser with what it was started with: its profile and, for Firefox
// and WebKit, a private sound server of its own, as a player's machine has
// one; Chromium plays without. `game` is the case it serves.
async function launchBrowser(options) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `glintfall-${engine}-`));
  const sound = engine === 'chromium' ? null : await soundServer.start();
  const launched = { game: null };
  try {
    if (engine === 'webkit') {
      launched.browser = await webkit.launch({
        viewport: options.viewport || { width: 1024, height: 768 },
        env: sound.env,
        onDialog: (dialog) => !launched.game || launched.game.noteDialog(dialog),
        onLog: (entry) => launched.game && launched.game.errors.push(entry),
      });
    } else {
      launched.browser = await launchPuppeteer(options, profile, sound ? sound.env : {});
    }
  } catch (error) {
    if (sound) sound.stop();
    fs.rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  launched.close = async () => {
    try {
      await launched.browser.close();
    } finally {
      if (sound) sound.stop();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  };
  return launched;
}

// Starting a browser costs more than most cases, so under run.js the cases
// of one test file share one for each set of launch options (what the
// browser is started with: sound rules, and the screen's size where the
// full screen is the screen's). Each case still gets a page of its own:
// in a fresh browser context (Chromium, Firefox), or the one window led
// to a fresh page (WebKit). A browser whose page cannot be closed cleanly
// is closed, and the next case starts another. The last case's end closes
// them all.
const shareBrowsers = process.env.GLINTFALL_WEB_SHARED_BROWSERS === '1';
const sharedBrowsers = new Map();
if (shareBrowsers) {
  require('node:test').after(async () => {
    const all = [...sharedBrowsers.values()];
    sharedBrowsers.clear();
    await Promise.all(all.map((launched) => launched.close()));
  });
}

function launchKey(options) {
  const autoplay = options.autoplay !== false;
  if (engine === 'chromium') return JSON.stringify({ autoplay });
  const { width, height } = options.viewport || { width: 1024, height: 768 };
  return JSON.stringify({ autoplay, width, height });
}

async function sharedBrowser(options) {
  const key = launchKey(options);
  let launched = sharedBrowsers.get(key);
  if (!launched) {
    launched = await launchBrowser(options);
    sharedBrowsers.set(key, launched);
  }
  return { launched, key };
}

// A page of its own in a shared browser.
async function newSharedPage(game, launched, options) {
  if (engine === 'webkit') {
    game.page = launched.browser.page;
    await game.page.fresh();
    await game.page.setViewport(options.viewport || { width: 1024, height: 768 });
    return;
  }
  game.context = await launched.browser.createBrowserContext();
  game.page = await game.context.newPage();
  await game.page.setViewport(options.viewport || { width: 1024, height: 768 });
}

async function closeSharedPage(game, launched, key) {
  try {
    if (engine === 'webkit') await game.page.fresh();
    else await game.context.close();
  } catch (error) {
    sharedBrowsers.delete(key);
    await launched.close();
    throw error;
  } finally {
    launched.game = null;
  }
}

// Opens the page. options: viewport, url, autoplay (default true),
// beforeLoad (a function, or its text, run in the page before its own
// script), ownBrowser (a browser for this case alone, never shared).
async function openGame(options = {}) {
  const share = shareBrowsers && !options.ownBrowser;
  const { launched, key } = share ? await sharedBrowser(options)
    : { launched: await launchBrowser(options), key: null };
  const game = {
    engine,
    errors: [],
    dialogs: [],
    // Answers for confirm dialogs in turn: true is Yes; No when none is left.
    answers: [],
    noteDialog(dialog) {
      game.dialogs.push(dialog);
      return dialog.type !== 'confirm' || Boolean(game.answers.shift());
    },
    closing: false,
    async close() {
      game.closing = true;
      if (share) await closeSharedPage(game, launched, key);
      else await launched.close();
    },
  };
  launched.game = game;
  game.browser = launched.browser;
  try {
    if (share) {
      await newSharedPage(game, launched, options);
    } else if (engine === 'webkit') {
      game.page = launched.browser.page;
    } else {
      game.page = await launched.browser.newPage();
    }
    if (engine !== 'webkit') watchPuppeteerPage(game);
    if (options.beforeLoad) await game.page.evaluateOnNewDocument(options.beforeLoad);
    await game.page.goto(options.url || 'file://' + pagePath);
  } catch (error) {
    await game.close().catch(() => {});
    throw error;
  }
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
  engine, engineMissing, Phase, openGame, probe, waitFor, waitInPage, hold, holdPad, blocksPlayed, displayRefreshes,
  canvasFrame,
  pagePath,
};
