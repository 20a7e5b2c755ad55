// The page's reading of a sound's samples out of the program's memory
// (browser/js/web_audio.js), run in node alone: 16-bit samples read right
// wherever they start, at an odd address too, and 8-bit ones as before.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const source = fs.readFileSync(path.join(__dirname, '..', '..', 'browser', 'js', 'web_audio.js'), 'utf8');

// The library as the page's build takes it in, over a heap of our own with
// the views the program's memory has.
function audioOver(heap) {
  const HEAP16 = new Int16Array(heap.buffer, 0, heap.byteLength >> 1);
  const context = { LibraryManager: { library: {} }, HEAPU8: heap, HEAP16 };
  context.mergeInto = (library, entries) => Object.assign(library, entries);
  vm.runInNewContext(source, context);
  context.GlintfallAudio = context.LibraryManager.library.$GlintfallAudio;
  return context.GlintfallAudio;
}

// Interleaved signed 16-bit little-endian samples written at `at`.
function heapWith(samples, at) {
  const heap = new Uint8Array(at + samples.length * 2 + 8).fill(0xa5);
  const view = new DataView(heap.buffer);
  samples.forEach((sample, i) => view.setInt16(at + i * 2, sample, true));
  return heap;
}

const sixteen = [0, 1, -1, 32767, -32768, 0x1234, -0x1234, 256, -256];

for (const at of [0, 1, 2, 3, 17]) {
  test(`16-bit mono samples starting at address ${at}`, () => {
    const heap = heapWith(sixteen, at);
    const [channel] = audioOver(heap).toFloat(1, 16, at, sixteen.length * 2);
    assert.deepStrictEqual(Array.from(channel), sixteen.map((s) => Math.fround(s / 32768)));
  });
}

test('16-bit stereo at an odd address: the channels apart, a last odd byte left out', () => {
  const left = [100, -200, 32767];
  const right = [-32768, 5, -6];
  const interleaved = left.flatMap((l, i) => [l, right[i]]);
  const heap = heapWith(interleaved, 7);
  const channels = audioOver(heap).toFloat(2, 16, 7, interleaved.length * 2 + 1);
  assert.strictEqual(channels.length, 2);
  assert.deepStrictEqual(Array.from(channels[0]), left.map((s) => Math.fround(s / 32768)));
  assert.deepStrictEqual(Array.from(channels[1]), right.map((s) => Math.fround(s / 32768)));
});

test('8-bit samples read as unsigned around 128, at any address', () => {
  const bytes = [128, 0, 255, 64, 192];
  const heap = new Uint8Array(3 + bytes.length);
  heap.set(bytes, 3);
  const [channel] = audioOver(heap).toFloat(1, 8, 3, bytes.length);
  assert.deepStrictEqual(Array.from(channel), bytes.map((b) => Math.fround((b - 128) / 128)));
});
