// The sounds play through Web Audio, started by the first key press as
// browsers require: before it the page has no audio at all; after it the
// game's sounds are handed to Web Audio, with their samples, on a way that
// leads to the page's output.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { Phase, openGame, probe, waitFor, waitInPage, hold } = require('./lib');

// Runs in the page before its own script: every node connection is noted,
// and every sound started is recorded with its loudest sample, its length,
// the context's state and whether its connections lead to the output. A
// record is made as the sound is handed over, so none can be missed.
function tapWebAudio() {
  const outputs = new WeakMap();
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (!outputs.has(this)) outputs.set(this, new Set());
    outputs.get(this).add(target);
    return connect.call(this, target, ...rest);
  };
  const disconnect = AudioNode.prototype.disconnect;
  AudioNode.prototype.disconnect = function (...args) {
    if (args.length === 0) outputs.delete(this);
    else if (outputs.has(this)) outputs.get(this).delete(args[0]);
    return disconnect.apply(this, args);
  };
  const leadsTo = (node, destination) => {
    const seen = new Set();
    const queue = [node];
    while (queue.length > 0) {
      const at = queue.shift();
      if (at === destination) return true;
      if (seen.has(at)) continue;
      seen.add(at);
      for (const next of outputs.get(at) || []) queue.push(next);
    }
    return false;
  };
  // Voices started and neither stopped nor played to their end, by the
  // audio clock, at the moment each new one starts.
  const sounding = new Map();
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...args) {
    sounding.delete(this);
    return stop.apply(this, args);
  };
  window.soundsHanded = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const now = this.context.currentTime;
    for (const [voice, end] of sounding) if (end <= now) sounding.delete(voice);
    sounding.set(this, now + (this.buffer ? this.buffer.duration : 0));
    let peak = 0;
    const buffer = this.buffer;
    for (let c = 0; buffer && c < buffer.numberOfChannels; c++) {
      for (const sample of buffer.getChannelData(c)) peak = Math.max(peak, Math.abs(sample));
    }
    window.soundsHanded.push({
      peak, seconds: buffer ? buffer.duration : 0, state: this.context.state,
      reachesOutput: leadsTo(this, this.context.destination), sounding: sounding.size,
    });
    return start.apply(this, args);
  };
}

test('the first key starts the audio, and the game\'s sounds are heard', async () => {
  // Without the headless runs' exemption: the browser's own rule applies.
  const game = await openGame({ autoplay: false, beforeLoad: tapWebAudio });
  try {
    let p = await waitFor(game, 'frames', (q) => q.framesShown >= 5);
    assert.strictEqual(p.audioState, 'none');
    await hold(game, ['KeyS']);
    p = await waitFor(game, 'the audio to run', (q) => q.audioState === 'running');
    await waitFor(game, 'the block to fall', (q) => q.phase === 5);
    const before = await probe(game);
    await hold(game, ['ArrowDown']);
    await waitFor(game, 'a sound started', (q) => q.soundsStarted > before.soundsStarted);
    const handed = await game.page.evaluate(() => window.soundsHanded);
    assert.ok(handed.length >= 1, 'a sound handed to Web Audio');
    for (const sound of handed) {
      assert.ok(sound.peak > 0.01, `a sound that can be heard: peak ${sound.peak}`);
      assert.ok(sound.seconds > 0.01, `${sound.seconds} s long`);
      assert.strictEqual(sound.state, 'running');
      assert.strictEqual(sound.reachesOutput, true, 'connected through to the output');
    }
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

// Blocks dropped straight down pile up at the entry until one cannot come
// in: the whole well bursts, one explosion sound started every second frame,
// each cutting off the last, so no more voices sound than there are sounds.
test('a sound played again cuts itself off: one voice a sound', async () => {
  const game = await openGame({ beforeLoad: tapWebAudio });
  try {
    await waitFor(game, 'frames', (q) => q.framesShown >= 5);
    await hold(game, ['KeyS']);
    let p = await waitFor(game, 'a falling block', (q) => q.phase === Phase.Falling);
    while (p.phase < Phase.GameOver) {
      await hold(game, ['ArrowDown']);
      p = await waitFor(game, 'the next block or the end', (q) =>
        q.phase === Phase.Falling || q.phase >= Phase.GameOver);
    }
    const before = await game.page.evaluate(() => window.soundsHanded.length);
    const explosion = await waitInPage(game, 'twenty explosion sounds', (from) =>
      window.soundsHanded.length >= from + 20 && window.soundsHanded.slice(from), before);
    const most = Math.max(...explosion.map((sound) => sound.sounding));
    assert.ok(most >= 1 && most <= 5, `${most} voices at once`);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
