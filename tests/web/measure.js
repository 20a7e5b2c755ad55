// Measures the page: its size raw and gzipped, the time from opening it to
// its first frame (the median of five fresh loads) with the steps on the
// way (the parser at the body, the parser done, the code compiled), and the
// frames a second
// over ten seconds of play, against its target of 58 to 60 (17 ms frames,
// as the desktop's wait makes them). Not a test: the figures depend on the
// machine, and are taken with the machine to itself.
//
//   GLINTFALL_WEB_PAGE=build-web/glintfall.html node tests/web/measure.js
'use strict';

const fs = require('node:fs');
const zlib = require('node:zlib');
const { openGame, waitFor, waitInPage, hold, pagePath } = require('./lib');

const PaceTarget = { least: 58, most: 60 };

// Run in the page before its own script: notes when the parser reaches the
// body and when the code's binary has been compiled and instantiated.
function noteStartUp() {
  const steps = (window.glintfallStartUp = {});
  new MutationObserver((changes, observer) => {
    if (document.body) {
      steps.body = performance.now();
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function(...args) {
    return instantiate.apply(this, args).then((result) => {
      steps.compiled = steps.compiled || performance.now();
      return result;
    });
  };
}

// Milliseconds after opening: { body, parsed, compiled, firstFrame }.
async function startUpTimes() {
  const game = await openGame({ beforeLoad: noteStartUp });
  try {
    const p = await waitFor(game, 'the first frame', (q) => q.framesShown > 0);
    const steps = await game.page.evaluate(() => ({
      ...window.glintfallStartUp,
      parsed: performance.getEntriesByType('navigation')[0].domInteractive,
    }));
    return { ...steps, firstFrame: p.firstFrameAt };
  } finally {
    await game.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function framesPerSecond() {
  const game = await openGame();
  try {
    await waitFor(game, 'sixty frames', (p) => p.framesShown >= 60);
    await hold(game, ['KeyS']);
    const read = () => ({ now: performance.now(), ...window.glintfallProbe() });
    const start = await game.page.evaluate(read);
    const end = await waitInPage(game, 'ten seconds of play', (from) => {
      const now = performance.now();
      return now - from >= 10000 && { now, ...window.glintfallProbe() };
    }, start.now, 40);
    return (end.framesShown - start.framesShown) * 1000 / (end.now - start.now);
  } finally {
    await game.close();
  }
}

async function main() {
  const page = fs.readFileSync(pagePath);
  console.log(`size: ${page.length} bytes, ${zlib.gzipSync(page, { level: 9 }).length} gzipped`);
  const loads = [];
  for (let i = 0; i < 5; i++) loads.push(await startUpTimes());
  const times = loads.map((l) => l.firstFrame).sort((a, b) => a - b);
  console.log(`first frame: ${median(times).toFixed(0)} ms after opening (median; ` +
              `${times.map((t) => t.toFixed(0)).join(', ')})`);
  const step = (name) => median(loads.map((l) => l[name])).toFixed(0);
  console.log(`on the way (medians, ms after opening): body reached ${step('body')}, ` +
              `parsed ${step('parsed')}, code compiled ${step('compiled')}, ` +
              `first frame ${step('firstFrame')}`);
  const pace = await framesPerSecond();
  const met = pace >= PaceTarget.least && pace <= PaceTarget.most;
  console.log(`pace: ${pace.toFixed(2)} frames a second over 10 s ` +
              `(target ${PaceTarget.least} to ${PaceTarget.most}: ${met ? 'met' : 'missed'})`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
