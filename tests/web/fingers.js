// Fingers on an emulated touch screen, through Chromium's own touch input
// (the DevTools protocol's Input.dispatchTouchEvent): each finger goes down
// on a page element and is lifted on its own while the others stay down.
'use strict';

// Phones and a tablet as Chromium emulates them: touch, a high pixel
// density, the page laid out for the device's width.
function touchScreen(width, height, deviceScaleFactor = 3) {
  return { width, height, deviceScaleFactor, isMobile: true, hasTouch: true,
           isLandscape: width > height };
}

async function fingers(game) {
  const session = await game.page.createCDPSession();
  const down = new Map();
  const points = () => [...down.values()];
  return {
    // Puts finger `id` on the middle of the element that `where` selects,
    // or on the point {x, y}.
    async put(id, where) {
      const at = typeof where === 'string' ? await middleOf(game, where) : where;
      down.set(id, { x: at.x, y: at.y, id });
      await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points() });
    },
    async move(id, at) {
      down.set(id, { x: at.x, y: at.y, id });
      await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points() });
    },
    async lift(id) {
      const point = down.get(id);
      down.delete(id);
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [point] });
    },
  };
}

async function middleOf(game, selector) {
  return game.page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
}

const control = (name) => `[data-control="${name}"]`;

module.exports = { touchScreen, fingers, middleOf, control };
