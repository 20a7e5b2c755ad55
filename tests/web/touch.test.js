// The game by touch on an emulated phone: the picture tapped at the title
// starts a game, each on-screen control acts once per touch as its key
// does, a held control is a held key, two fingers work at once, the menu
// opens and chooses by touch, and the browser neither zooms nor scrolls.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { Phase, openGame, probe, waitFor, waitInPage, blocksPlayed } = require('./lib');
const { touchScreen, fingers, control } = require('./fingers');

const gems = (p) => p.blockGems.split(',').map(Number);
const turnedClockwise = ([tl, tr, br, bl]) => [bl, tl, tr, br].join(',');
const turnedAnticlockwise = ([tl, tr, br, bl]) => [tr, br, bl, tl].join(',');

// The game reads its input once a frame: so many frames with the finger
// still down would show any second action.
const HeldFrames = 10;

async function openPhone() {
  const game = await openGame({ viewport: touchScreen(390, 844) });
  await waitFor(game, 'the title', (p) => p.framesShown > 0 && p.phase === Phase.Title);
  return game;
}

// A finger on `name` until the game has acted, then still down for a while,
// then lifted: returns the probes when it acted and before the lift.
async function touchAndHold(game, hand, name, what, acted) {
  await hand.put(1, control(name));
  const first = await waitFor(game, what, acted);
  const held = await waitFor(game, `${HeldFrames} frames held`,
    (p) => p.framesShown >= first.framesShown + HeldFrames);
  await hand.lift(1);
  return { first, held };
}

async function tapPictureToStart(game, hand) {
  await hand.put(1, control('picture'));
  await waitFor(game, 'a new game', (p) => p.phase > Phase.Title);
  await hand.lift(1);
  return waitFor(game, 'the block to fall', (p) => p.phase === Phase.Falling);
}

test('a tap on the picture starts a game; each control acts once per touch', async () => {
  const game = await openPhone();
  try {
    const hand = await fingers(game);
    await tapPictureToStart(game, hand);
    const controls = [
      { name: 'turn-clockwise', change: (b) => ({ blockGems: turnedClockwise(gems(b)) }) },
      { name: 'turn-anticlockwise', change: (b) => ({ blockGems: turnedAnticlockwise(gems(b)) }) },
      { name: 'sound', change: (b) => ({ soundOn: b.soundOn ^ 1 }) },
      { name: 'sound', change: (b) => ({ soundOn: b.soundOn ^ 1 }) },
      { name: 'pause', change: (b) => ({ paused: b.paused ^ 1 }) },
      { name: 'pause', change: (b) => ({ paused: b.paused ^ 1 }) },
      { name: 'drop', change: (b) => ({ played: blocksPlayed(b) + 1, phase: Phase.Falling }) },
    ];
    for (const { name, change } of controls) {
      const before = await waitFor(game, 'a falling block', (p) => p.phase === Phase.Falling);
      const expected = change(before);
      const seen = (p) => Object.fromEntries(Object.keys(expected).map(
        (key) => [key, key === 'played' ? blocksPlayed(p) : p[key]]));
      const { held } = await touchAndHold(game, hand, name, `${name} to act`,
        (p) => JSON.stringify(seen(p)) === JSON.stringify(expected));
      assert.deepStrictEqual(seen(held), expected, `${name} acted once while held`);
    }
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

// Left held by a finger, and by the key: each keeps the block moving column
// after column while held, and it stops when let go.
const leftHolds = [
  { by: 'a finger', down: (game, hand) => hand.put(1, control('left')), up: (game, hand) => hand.lift(1) },
  { by: 'the key', down: (game) => game.page.keyboard.down('ArrowLeft'),
    up: (game) => game.page.keyboard.up('ArrowLeft') },
];

for (const way of leftHolds) {
  test(`a held Left moves as a held key does: by ${way.by}`, async () => {
    const game = await openPhone();
    try {
      const hand = await fingers(game);
      const start = await tapPictureToStart(game, hand);
      await way.down(game, hand);
      await waitFor(game, 'two columns to the left', (p) => p.blockTargetX <= start.blockTargetX - 64);
      await way.up(game, hand);
      const stopped = await waitFor(game, 'the block at rest', (p) => p.blockX === p.blockTargetX);
      const later = await waitFor(game, `${HeldFrames} frames later`,
        (p) => p.framesShown >= stopped.framesShown + HeldFrames);
      assert.strictEqual(later.blockTargetX, stopped.blockTargetX, 'let go, it moves no more');
      assert.deepStrictEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
}

// The block needs eight frames a column, so it is usually still on its way
// left when the gems have turned; on a slow machine it may have reached the
// wall by then, and there it rests.
test('two fingers at once: one holds Left while the other turns the gems', async () => {
  const game = await openPhone();
  try {
    const hand = await fingers(game);
    const start = await tapPictureToStart(game, hand);
    await hand.put(1, control('left'));
    const moving = await waitFor(game, 'the block moving left',
      (p) => p.blockTargetX < start.blockTargetX);
    await hand.put(2, control('turn-clockwise'));
    const turned = await waitFor(game, 'the gems turned',
      (p) => p.blockGems === turnedClockwise(gems(moving)));
    await hand.lift(2);
    await waitFor(game, 'the first finger still moving the block',
      (p) => p.blockTargetX < turned.blockTargetX || p.blockTargetX === 0);
    await hand.lift(1);
    const held = await game.page.$$eval('.held', (list) => list.length);
    assert.strictEqual(held, 0, 'no control shows held once both fingers are up');
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('the menu opens and chooses by touch', async () => {
  const game = await openPhone();
  try {
    const hand = await fingers(game);
    const openMenu = async () => {
      await hand.put(1, '.title');
      await hand.lift(1);
      return waitFor(game, 'the drop-down', (p) => p.menuOpen);
    };
    // A tap beside the drop-down only closes it: the picture under the
    // finger (its corner, clear of the drop-down) starts no game.
    await openMenu();
    const corner = await game.page.$eval(control('picture'), (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.right - 10, y: r.bottom - 10 };
    });
    await hand.put(1, corner);
    const closed = await waitFor(game, 'the drop-down closed', (p) => !p.menuOpen);
    const later = await waitFor(game, `${HeldFrames} frames with the finger down`,
      (p) => p.framesShown >= closed.framesShown + HeldFrames);
    await hand.lift(1);
    assert.strictEqual(later.phase, Phase.Title);

    await openMenu();
    await hand.put(1, '.item[data-number="4"]');
    await hand.lift(1);
    const p = await waitFor(game, 'Pause chosen', (q) => !q.menuOpen && q.paused === 1);
    assert.strictEqual(p.phase, Phase.Title);
    const mark = await game.page.$eval('.item[data-number="4"]', (e) => e.getAttribute('aria-checked'));
    assert.strictEqual(mark, 'true');
  } finally {
    await game.close();
  }
});

// A finger down and up in one task of the page, so no frame can read between
// the two: the control still acts, once.
function quickTap(game, name) {
  return game.page.evaluate((selector) => {
    const target = document.querySelector(selector);
    const init = { pointerId: 41, pointerType: 'touch', isPrimary: true, bubbles: true, button: 0 };
    target.dispatchEvent(new PointerEvent('pointerdown', init));
    target.dispatchEvent(new PointerEvent('pointerup', init));
    return window.glintfallProbe();
  }, control(name));
}

test('a tap quicker than a frame acts, once', async () => {
  const game = await openPhone();
  try {
    await quickTap(game, 'picture');
    await waitFor(game, 'the tap to start a game', (p) => p.phase > Phase.Title);
    await waitFor(game, 'the block to fall', (p) => p.phase === Phase.Falling);
    const tapped = await quickTap(game, 'pause');
    const paused = await waitFor(game, 'the tap to pause', (p) => p.paused === 1);
    const later = await waitFor(game, `${HeldFrames} frames more`,
      (p) => p.framesShown >= Math.max(tapped.framesShown, paused.framesShown) + HeldFrames);
    assert.strictEqual(later.paused, 1, 'the one tap paused and ended the pause');
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

// Full screen shows no menu bar. Paused at the title, neither the start keys
// nor a tap on the picture start a game; a control of full screen's own
// leads back to the windowed page, whose menu does.
test('by touch out of full screen, back to the menu', async () => {
  const game = await openPhone();
  try {
    const hand = await fingers(game);
    const choose = async (number) => {
      await hand.put(1, '.title');
      await hand.lift(1);
      await waitFor(game, 'the drop-down', (p) => p.menuOpen);
      await hand.put(1, `.item[data-number="${number}"]`);
      await hand.lift(1);
      return waitFor(game, 'the drop-down closed', (p) => !p.menuOpen);
    };
    const shown = (selector) => game.page.$eval(selector, (e) => e.getClientRects().length > 0);
    assert.strictEqual(await shown(control('windowed')), false, 'windowed, no way back is offered');
    await choose(4);
    await waitFor(game, 'paused at the title', (p) => p.paused === 1 && p.phase === Phase.Title);
    await choose(3);
    await waitFor(game, 'full screen', (p) => p.windowedMode === 0);
    assert.strictEqual(await shown('#menubar'), false, 'full screen shows a menu bar');
    assert.strictEqual(await shown(control('windowed')), true, 'full screen offers no way back');

    await hand.put(1, control('windowed'));
    await hand.lift(1);
    await waitFor(game, 'the windowed page', (p) => p.windowedMode === 1);
    assert.strictEqual(await shown('#menubar'), true, 'the menu bar is not back');
    assert.strictEqual(await shown(control('windowed')), false, 'the way back stays offered');
    await choose(1);
    await waitFor(game, 'Start to start a game', (p) => p.phase > Phase.Title);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

// Above the picture, where a touch starts nothing: two fingers spread
// apart, two quick taps, a finger swiped down as to refresh and up as to
// scroll. A page that allowed it would zoom several times over.
test('a pinch, a double tap and a swipe neither zoom nor scroll the page', async () => {
  const game = await openPhone();
  try {
    const hand = await fingers(game);
    const x = 195, y = 120;
    const gestures = {
      async pinch() {
        await hand.put(1, { x: x - 10, y });
        await hand.put(2, { x: x + 10, y });
        for (let step = 1; step <= 20; step++) {
          await hand.move(1, { x: x - 10 - 8 * step, y: y - 4 * step });
          await hand.move(2, { x: x + 10 + 8 * step, y: y + 4 * step });
        }
        await hand.lift(2);
        await hand.lift(1);
      },
      async doubleTap() {
        for (const _ of [1, 2]) {
          await hand.put(1, { x, y });
          await hand.lift(1);
        }
      },
      async swipes() {
        for (const direction of [1, -1]) {
          await hand.put(1, { x, y: 400 });
          for (let step = 1; step <= 20; step++) await hand.move(1, { x, y: 400 + direction * 15 * step });
          await hand.lift(1);
        }
      },
    };
    for (const [name, gesture] of Object.entries(gestures)) {
      await gesture();
      const view = await game.page.evaluate(() => ({
        scale: window.visualViewport.scale, pageTop: window.visualViewport.pageTop,
        scrollY: window.scrollY,
      }));
      assert.deepStrictEqual(view, { scale: 1, pageTop: 0, scrollY: 0 }, name);
    }
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('the controls show at a touch and step aside at a key press', async () => {
  const game = await openGame({ viewport: touchScreen(768, 1024, 2) });
  try {
    await waitFor(game, 'frames', (p) => p.framesShown > 0);
    const shown = (selector) => document.querySelector(selector).getClientRects().length > 0;
    assert.strictEqual(await game.page.evaluate(shown, control('left')), true,
      'on a touch screen from the start');
    await game.page.keyboard.press('ArrowUp');
    await waitInPage(game, 'the controls gone', (s) => !document.querySelector(s).getClientRects().length,
      control('left'));
    // Beside the picture, which would start a game.
    const hand = await fingers(game);
    await hand.put(1, { x: 20, y: 20 });
    await hand.lift(1);
    await waitInPage(game, 'the controls back', shown, control('left'));
    assert.strictEqual((await probe(game)).phase, Phase.Title);
  } finally {
    await game.close();
  }
});
