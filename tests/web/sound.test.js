// The sounds play through Web Audio, started by the first key press as
// browsers require: before it the page has no audio at all; after it the
// game's sounds start and can be heard at the page's output.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { Phase, openGame, probe, waitFor, hold } = require('./lib');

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

// Blocks dropped straight down pile up at the entry until one cannot come
// in: the whole well bursts, one explosion sound started every second frame,
// each cutting off the last, so no more voices sound than there are sounds.
test('a sound played again cuts itself off: one voice a sound', async () => {
  const game = await openGame();
  try {
    await waitFor(game, 'frames', (q) => q.framesShown >= 5);
    await hold(game, ['KeyS']);
    let p = await waitFor(game, 'a falling block', (q) => q.phase === Phase.Falling);
    while (p.phase < Phase.GameOver) {
      await hold(game, ['ArrowDown']);
      p = await waitFor(game, 'the next block or the end', (q) =>
        q.phase === Phase.Falling || q.phase >= Phase.GameOver, 30);
    }
    const start = p;
    let most = 0;
    while (p.phase === Phase.GameOver && p.soundsStarted < start.soundsStarted + 20) {
      p = await probe(game);
      most = Math.max(most, p.voicesSounding);
    }
    assert.ok(p.soundsStarted >= start.soundsStarted + 20, 'the explosion sounds');
    assert.ok(most >= 1 && most <= 5, `${most} voices at once`);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
