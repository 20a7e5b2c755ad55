// The page on phones, a tablet and a small laptop window: the picture fits
// without scrolling, drawn in device pixels; on touch screens as large as
// the room beside the touch controls allows, without touch as large as the
// room allows up to its own size; no "Fehler", and frames shown. On touch screens the seven controls sit under the picture in
// portrait and beside it in landscape, each large enough for a thumb.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { openGame, waitFor } = require('./lib');
const { touchScreen } = require('./fingers');

const Labels = ['Left', 'Right', 'Drop', 'Turn anticlockwise', 'Turn clockwise', 'Pause', 'Sound'];

const screens = [
  { name: 'a phone in portrait', viewport: touchScreen(360, 640) },
  { name: 'a phone in portrait', viewport: touchScreen(390, 844) },
  { name: 'a phone in landscape', viewport: touchScreen(844, 390) },
  { name: 'a tablet', viewport: touchScreen(768, 1024, 2) },
  { name: 'a laptop page without touch', viewport: { width: 1280, height: 560 } },
];

// Everything the checks need, read in the page in one go.
function layout() {
  const rect = (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  };
  const canvas = document.getElementById('screen');
  const room = document.getElementById('room');
  return {
    page: { width: window.innerWidth, height: window.innerHeight,
            scrollWidth: document.scrollingElement.scrollWidth,
            scrollHeight: document.scrollingElement.scrollHeight },
    ratio: window.devicePixelRatio,
    picture: rect(canvas),
    store: { width: canvas.width, height: canvas.height },
    box: rect(document.getElementById('game')),
    room: rect(room),
    bar: document.getElementById('menubar').offsetHeight,
    message: document.getElementById('message').textContent,
    controls: [...document.querySelectorAll('button[data-control]')]
      .filter((b) => b.getClientRects().length > 0)
      .map((b) => ({ label: b.getAttribute('aria-label'), ...rect(b) })),
  };
}

const inside = (r, page) => r.left >= 0 && r.top >= 0 && r.right <= page.width && r.bottom <= page.height;
const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;

for (const { name, viewport } of screens) {
  test(`${name}, ${viewport.width} x ${viewport.height}: the picture fits and plays`, async () => {
    const game = await openGame({ viewport });
    try {
      await waitFor(game, 'frames', (p) => p.framesShown >= 10);
      const l = await game.page.evaluate(layout);
      const { picture, page } = l;
      console.log(`${viewport.width} x ${viewport.height}: picture ${picture.width} x ` +
                  `${picture.height} CSS pixels, ${l.store.width} x ${l.store.height} device pixels`);
      assert.deepStrictEqual(game.dialogs, []);
      assert.strictEqual(l.message, '');
      assert.deepStrictEqual(game.errors, []);
      assert.ok(l.page.scrollWidth <= page.width && l.page.scrollHeight <= page.height, 'no scrolling');
      assert.ok(inside(l.box, page), 'the picture and its menu bar on the page');

      assert.ok(Math.abs(picture.width * 3 - picture.height * 4) <= 4, 'the proportions kept');
      const roomLeft = Math.min(l.room.width - picture.width, l.room.height - l.bar - picture.height);
      if (viewport.hasTouch) {
        assert.ok(roomLeft < 2, 'as large as the room allows');
      } else {
        assert.ok(picture.width <= 640 && picture.height <= 480, 'never above its own size');
        assert.ok(picture.width === 640 || roomLeft < 2, 'as large as the room allows');
      }
      assert.strictEqual(l.store.width, Math.round(picture.width * l.ratio), 'device pixels wide');
      assert.strictEqual(l.store.height, Math.round(picture.height * l.ratio), 'device pixels high');

      if (!viewport.hasTouch) {
        assert.deepStrictEqual(l.controls, [], 'no touch controls without touch');
        return;
      }
      assert.deepStrictEqual(l.controls.map((c) => c.label).sort(), [...Labels].sort());
      for (const c of l.controls) {
        assert.ok(c.width >= 48 && c.height >= 48, `${c.label} at least 48 x 48`);
        assert.ok(inside(c, page), `${c.label} on the page`);
        assert.ok(apart(c, l.box), `${c.label} clear of the picture`);
        if (viewport.isLandscape) {
          assert.ok(c.right <= l.box.left || c.left >= l.box.right, `${c.label} beside the picture`);
        } else {
          assert.ok(c.top >= l.box.bottom, `${c.label} under the picture`);
        }
      }
      for (const [i, a] of l.controls.entries()) {
        for (const b of l.controls.slice(i + 1)) assert.ok(apart(a, b), `${a.label} and ${b.label} apart`);
      }
    } finally {
      await game.close();
    }
  });
}
