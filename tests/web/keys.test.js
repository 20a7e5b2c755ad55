// The keys, read by their position: S starts, the arrows move and drop, X
// and Y (or Z) turn, P pauses with the grey picture, M switches the sound,
// left Alt with B goes back to the title, with Q asks to quit. The browser
// itself does not act on the keys the game uses.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { Phase, openGame, probe, waitFor, hold, blocksPlayed, canvasFrame } = require('./lib');

const gems = (p) => p.blockGems.split(',').map(Number);
const turnedClockwise = ([tl, tr, br, bl]) => [bl, tl, tr, br].join(',');
const turnedAnticlockwise = ([tl, tr, br, bl]) => [tr, br, bl, tl].join(',');

async function startGame(game) {
  await waitFor(game, 'the title', (p) => p.framesShown > 0 && p.phase === Phase.Title);
  await hold(game, ['KeyS']);
  return waitFor(game, 'the block to fall', (p) => p.phase === Phase.Falling);
}

// Down, then wait for the next block to fall: a block has been played.
async function dropBlock(game) {
  const before = await probe(game);
  await hold(game, ['ArrowDown']);
  return waitFor(game, 'the dropped block played and the next one falling',
    (p) => blocksPlayed(p) === blocksPlayed(before) + 1 && p.phase === Phase.Falling);
}

// Mean spread between the strongest and weakest colour channel over the
// preview box, where the next block's four gems stand.
function previewColourfulness(shot) {
  let sum = 0, count = 0;
  for (let y = 135; y < 199; y++) {
    for (let x = 500; x < 564; x++) {
      const p = shot.pixels[y * shot.width + x];
      const r = p >> 16, g = (p >> 8) & 255, b = p & 255;
      sum += Math.max(r, g, b) - Math.min(r, g, b);
      count++;
    }
  }
  return sum / count;
}

test('S starts, the arrows move and drop, X turns clockwise, Y and Z anticlockwise', async () => {
  const game = await openGame();
  try {
    let p = await startGame(game);
    // A move starts only once the last one has arrived.
    const x = p.blockTargetX;
    for (const [key, to] of [['ArrowLeft', x - 32], ['ArrowRight', x], ['ArrowRight', x + 32]]) {
      await hold(game, [key]);
      p = await waitFor(game, `${key} to ${to}`, (q) => q.blockX === to);
      assert.strictEqual(p.blockTargetX, to);
    }

    for (const [key, turn] of [['KeyX', turnedClockwise], ['KeyY', turnedAnticlockwise],
                               ['KeyZ', turnedAnticlockwise]]) {
      const before = gems(await probe(game));
      await hold(game, [key]);
      p = await probe(game);
      assert.strictEqual(p.blockGems, turn(before), `${key} turns the gems`);
    }
    // The Up arrow does nothing.
    const before = await probe(game);
    await hold(game, ['ArrowUp']);
    p = await probe(game);
    assert.strictEqual(p.blockGems, before.blockGems);
    assert.strictEqual(p.blockTargetX, before.blockTargetX);

    // Four gems went into the well; a run of three among them is cleared.
    p = await dropBlock(game);
    assert.strictEqual(p.gemsInWell + p.gemsCleared, 4);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('P pauses with the grey picture and ends the pause', async () => {
  const game = await openGame();
  try {
    await startGame(game);
    const playing = previewColourfulness(await canvasFrame(game));
    let p = await hold(game, ['KeyP']);
    assert.strictEqual(p.paused, 1);
    const held = p.blockY;
    await waitFor(game, 'ten paused frames', (q) => q.framesShown >= p.framesShown + 10);
    const paused = previewColourfulness(await canvasFrame(game));
    assert.ok(paused < playing / 2, `grey gems: colourfulness ${paused} against ${playing}`);
    // Nothing moves while paused, the keys included.
    await hold(game, ['ArrowLeft']);
    p = await probe(game);
    assert.strictEqual(p.blockY, held);
    assert.strictEqual(p.paused, 1);
    p = await hold(game, ['KeyP']);
    assert.strictEqual(p.paused, 0);
    await waitFor(game, 'the block to fall on', (q) => q.blockY > held);
    const again = previewColourfulness(await canvasFrame(game));
    assert.ok(again > playing * 0.9, `colours back: ${again} against ${playing}`);
  } finally {
    await game.close();
  }
});

// A tap quicker than a frame: the key goes down and up in one task of the
// page, so no frame can read between the two. It counts, once.
test('a key let up before the next frame still counts, once', async () => {
  const game = await openGame();
  try {
    const tap = (code) => game.page.evaluate((c) => {
      for (const type of ['keydown', 'keyup']) {
        window.dispatchEvent(new KeyboardEvent(type, { code: c, bubbles: true, cancelable: true }));
      }
      return window.glintfallProbe();
    }, code);
    await waitFor(game, 'the title', (p) => p.framesShown > 0 && p.phase === Phase.Title);
    await tap('KeyS');
    await waitFor(game, 'S to start a game', (p) => p.phase > Phase.Title);
    await waitFor(game, 'the block to fall', (p) => p.phase === Phase.Falling);
    const tapped = await tap('KeyP');
    const paused = await waitFor(game, 'P to pause', (p) => p.paused === 1);
    const later = await waitFor(game, 'ten frames more',
      (p) => p.framesShown >= Math.max(tapped.framesShown, paused.framesShown) + 10);
    assert.strictEqual(later.paused, 1, 'the one tap paused and ended the pause');
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('M switches the sound off and on: no sound starts while it is off', async () => {
  const game = await openGame();
  try {
    await startGame(game);
    let p = await dropBlock(game);
    await waitFor(game, 'a sound of the landing', (q) => q.soundsStarted > 0);
    p = await hold(game, ['KeyM']);
    assert.strictEqual(p.soundOn, 0);
    const silent = await probe(game);
    p = await dropBlock(game);
    assert.strictEqual(p.soundsStarted, silent.soundsStarted);
    assert.strictEqual(p.soundsAsked, silent.soundsAsked);
    p = await hold(game, ['KeyM']);
    assert.strictEqual(p.soundOn, 1);
    const before = p.soundsStarted;
    await dropBlock(game);
    await waitFor(game, 'sounds again', (q) => q.soundsStarted > before);
  } finally {
    await game.close();
  }
});

test('left Alt with B goes back to the title with an empty well; right Alt does not', async () => {
  const game = await openGame();
  try {
    await startGame(game);
    await dropBlock(game);
    let p = await hold(game, ['AltRight', 'KeyB']);
    assert.strictEqual(p.phase, Phase.Falling);
    p = await hold(game, ['AltLeft', 'KeyB']);
    p = await waitFor(game, 'the title', (q) => q.phase === Phase.Title);
    assert.strictEqual(p.gemsInWell, 0);
    assert.strictEqual(p.score, 0);
    assert.strictEqual(p.blockGems, '0,0,0,0');
    assert.strictEqual(p.nextGems, '0,0,0,0');
  } finally {
    await game.close();
  }
});

test('left Alt with Q asks before quitting; No plays on', async () => {
  const game = await openGame();
  try {
    await startGame(game);
    const p = await hold(game, ['AltLeft', 'KeyQ']);
    assert.deepStrictEqual(game.dialogs.map((d) => [d.type, d.message]),
      [['confirm', 'Glintfall v0.11f2 (061222)\n\nQuit?']]);
    await waitFor(game, 'the game going on', (q) => q.framesShown > p.framesShown + 5);
    assert.strictEqual(await game.page.$eval('#ended', (e) => e.hidden), true);
  } finally {
    await game.close();
  }
});

test('the browser does not act on the game\'s keys, and keeps its own shortcuts', async () => {
  const game = await openGame();
  try {
    await waitFor(game, 'a frame', (p) => p.framesShown > 0);
    await game.page.evaluate(() => {
      window.keysLeftToTheBrowser = [];
      window.addEventListener('keydown', (e) => {
        if (!e.defaultPrevented) window.keysLeftToTheBrowser.push(e.code + (e.ctrlKey ? '+ctrl' : ''));
      });
    });
    const gameKeys = ['ArrowDown', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'Space', 'Enter', 'KeyX',
                      'KeyY', 'KeyZ', 'KeyS', 'KeyP', 'KeyM', 'KeyF', 'KeyB', 'KeyQ'];
    for (const key of gameKeys) await game.page.keyboard.press(key);
    // Left Alt comes a few frames after the letters: a press counts in the
    // frame it falls in, and Alt with Q in one frame asks to quit, a question
    // that holds WebKit's WebDriver until it is answered.
    const afterLetters = await probe(game);
    await waitFor(game, 'frames after the letters', (p) => p.framesShown > afterLetters.framesShown + 2);
    await game.page.keyboard.press('AltLeft');
    await game.page.keyboard.press('KeyA');
    await game.page.keyboard.down('ControlLeft');
    await game.page.keyboard.press('KeyS');
    await game.page.keyboard.up('ControlLeft');
    const left = await game.page.evaluate(() => window.keysLeftToTheBrowser);
    assert.deepStrictEqual(left, ['KeyA', 'ControlLeft+ctrl', 'KeyS+ctrl']);
  } finally {
    await game.close();
  }
});
