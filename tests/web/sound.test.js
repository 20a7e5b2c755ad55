// The sounds play through Web Audio, started by the first key press as
// browsers require: before it the page has no audio at all; after it the
// game's sounds start and can be heard at the page's output.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { openGame, probe, waitFor, hold } = require('./lib');

test('the first key starts the audio, and the game\'s sounds are heard', async () => {
  // Without the headless runs' exemption: the browser's own rule applies.
  const game = await openGame({ autoplay: false });
  try {
    let p = await waitFor(game, 'frames', (q) => q.framesShown >= 5);
    assert.strictEqual(p.audioState, 'none');
    await hold(game, ['KeyS']);
    p = await waitFor(game, 'the audio to run', (q) => q.audioState === 'running');
    await waitFor(game, 'the block to fall', (q) => q.phase === 5);
    const before = await probe(game);
    await hold(game, ['ArrowDown']);
    await waitFor(game, 'a sound started', (q) => q.soundsStarted > before.soundsStarted);
    p = await waitFor(game, 'the sound at the output', (q) => q.audioLevel > 0.01);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
