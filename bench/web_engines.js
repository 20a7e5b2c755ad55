// The page in one browser engine (GLINTFALL_WEB_ENGINE: chromium, firefox or
// webkit), beside an empty canvas page in the same engine: the display
// refreshes a second each gets, the game frames a second, and the page's
// own time per refresh (its callbacks, and of that the canvas calls), over
// the same play: the title, S, and the first block falling. Then the game
// frames a second against the clock on displays emulated at 30, 40 and 50
// Hz, against 1000 / 17. Not a test: the figures depend on the machine and
// its load. Run by bench/web_engines.sh.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const webTests = path.join(__dirname, '..', 'tests', 'web');
const { engine, openGame, waitFor, hold } = require(path.join(webTests, 'lib'));
const { emulateDisplay } = require(path.join(webTests, 'emulated_display'));

const Seconds = Number(process.env.GLINTFALL_BENCH_SECONDS || 10);
const GameFramesPerSecond = 1000 / 17;

// Runs in the page before its own script: the time spent in every refresh's
// callbacks, and in the canvas calls that show a picture.
function timeRefreshes() {
  const t = (window.benchTimes = { refreshes: 0, busy: 0, canvas: 0 });
  const request = window.requestAnimationFrame.bind(window);
  let pending = [];
  const refresh = (time) => {
    const callbacks = pending;
    pending = [];
    t.refreshes++;
    const start = performance.now();
    for (const callback of callbacks) callback(time);
    t.busy += performance.now() - start;
  };
  window.requestAnimationFrame = (callback) => {
    if (pending.length === 0) request(refresh);
    pending.push(callback);
    return 0;
  };
  const timed = (proto, name) => {
    const original = proto[name];
    proto[name] = function (...args) {
      const start = performance.now();
      try {
        return original.apply(this, args);
      } finally {
        t.canvas += performance.now() - start;
      }
    };
  };
  timed(CanvasRenderingContext2D.prototype, 'putImageData');
  timed(CanvasRenderingContext2D.prototype, 'drawImage');
}

// A page with a canvas of the picture's size and a display callback that
// does nothing, as the floor of what the engine gives a page.
const EmptyPage = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>empty</title></head>
<body style="margin:0;background:#000"><canvas id="screen" width="640" height="480"></canvas>
<script>
window.framesRun = 0;
const refresh = () => requestAnimationFrame(refresh);
requestAnimationFrame(refresh);
</script></body></html>`;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Counts in the page: its clock, refreshes, game frames and times.
function sample(game) {
  return game.page.evaluate(() => ({
    at: performance.now(),
    frames: window.glintfallProbe ? window.glintfallProbe().framesRun : 0,
    ...(window.benchTimes || {}),
  }));
}

function rates(from, to) {
  const seconds = (to.at - from.at) / 1000;
  const refreshes = to.refreshes - from.refreshes;
  return {
    refreshesPerSecond: refreshes / seconds,
    framesPerSecond: (to.frames - from.frames) / seconds,
    msPerRefresh: (to.busy - from.busy) / refreshes,
    canvasMsPerRefresh: (to.canvas - from.canvas) / refreshes,
  };
}

async function measureOver(game) {
  const from = await sample(game);
  await sleep(Seconds * 1000);
  return rates(from, await sample(game));
}

// The same play in every engine: the title, then S, then the first block
// falling on its own.
async function play(beforeLoad) {
  const game = await openGame({ beforeLoad });
  try {
    await waitFor(game, 'the title', (p) => p.framesShown >= 30);
    await hold(game, ['KeyS']);
    await waitFor(game, 'the game', (p) => p.phase > 0);
    return await measureOver(game);
  } finally {
    await game.close();
  }
}

async function emptyPage() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'glintfall-bench-'));
  const file = path.join(dir, 'empty.html');
  fs.writeFileSync(file, EmptyPage);
  const game = await openGame({ url: 'file://' + file, beforeLoad: timeRefreshes });
  try {
    await sleep(1000);
    return await measureOver(game);
  } finally {
    await game.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const f = (x, digits = 1) => x.toFixed(digits);

async function main() {
  const game = await play(timeRefreshes);
  const empty = await emptyPage();
  const share = (100 * game.refreshesPerSecond) / empty.refreshesPerSecond;
  console.log(`${engine}, ${Seconds} s each:`);
  console.log('| page | refreshes/s | game frames/s | own ms per refresh | of it canvas ms |');
  console.log('|---|---|---|---|---|');
  console.log(`| game | ${f(game.refreshesPerSecond)} | ${f(game.framesPerSecond)} | ` +
              `${f(game.msPerRefresh, 2)} | ${f(game.canvasMsPerRefresh, 2)} |`);
  console.log(`| empty canvas | ${f(empty.refreshesPerSecond)} | - | ` +
              `${f(empty.msPerRefresh, 2)} | - |`);
  console.log(`the game page gets ${f(share)} % of the empty page's refreshes (target: 90 % or more)`);
  for (const hertz of [30, 40, 50]) {
    const r = await play(`(${emulateDisplay})(${hertz})`);
    const off = (100 * (r.framesPerSecond - GameFramesPerSecond)) / GameFramesPerSecond;
    console.log(`emulated ${hertz} Hz: ${f(r.framesPerSecond, 2)} game frames/s against the clock, ` +
                `${off >= 0 ? '+' : ''}${f(off, 2)} % from ${f(GameFramesPerSecond, 2)} (target: within 2 %)`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
