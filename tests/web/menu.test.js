// The menu bar above the canvas: the same titles, items, order, separator,
// shortcut texts and check marks as the desktop's, made by the game's own
// menu calls; usable with the mouse and from the keyboard; the game stands
// still while a drop-down is open; each item does what its key does.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { Phase, openGame, probe, waitFor, hold, blocksPlayed, displayRefreshes } = require('./lib');

// What the bar shows: each title with its drop-down, '-' for a separator,
// '[x] ' before a checked item, the shortcut after a tab.
function readMenu(game) {
  return game.page.evaluate(() => [...document.querySelectorAll('#menubar .menu')].map((menu) => ({
    title: menu.querySelector('.title').textContent,
    entries: [...menu.querySelectorAll('.dropdown > div')].map((entry) => {
      if (entry.classList.contains('separator')) return '-';
      const cell = (name) => entry.querySelector('.' + name).textContent;
      const check = entry.getAttribute('aria-checked') === 'true' ? '[x] ' : '';
      const shortcut = cell('shortcut') ? '\t' + cell('shortcut') : '';
      return check + cell('label') + shortcut;
    }),
  })));
}

async function itemChecked(game, label) {
  const menus = await readMenu(game);
  return menus[0].entries.some((entry) => entry.startsWith('[x] ' + label));
}

async function openMenu(game, title) {
  const titles = await game.page.$$('#menubar .title');
  const names = await Promise.all(titles.map((t) => t.evaluate((e) => e.textContent)));
  const handle = titles[names.indexOf(title)];
  const box = await handle.boundingBox();
  await game.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  return waitFor(game, `the ${title} drop-down`, (p) => p.menuOpen);
}

async function clickItem(game, title, label) {
  await openMenu(game, title);
  const items = await game.page.$$('#menubar .item');
  for (const item of items) {
    const text = await item.evaluate((e) => e.querySelector('.label').textContent);
    if (text !== label) continue;
    const box = await item.boundingBox();
    await game.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    return;
  }
  throw new Error(`no item ${label}`);
}

// The choice waits until the first frame after the drop-down closed.
async function choose(game, title, label) {
  await clickItem(game, title, label);
  const closed = await waitFor(game, 'the drop-down to close', (p) => !p.menuOpen);
  return waitFor(game, `${label} chosen`, (p) => p.framesShown >= closed.framesShown + 2);
}

test('the bar holds the titles, items, separator, shortcuts and check marks in order', async () => {
  const game = await openGame();
  try {
    await waitFor(game, 'a frame', (p) => p.framesShown > 0);
    assert.deepStrictEqual(await readMenu(game), [
      { title: 'Optionen', entries: [
        'Start\t[S] or [Return]', 'Pause\t[P]', 'Back to Title\t[Alt+B]', 'FullScreen\t[Alt+F]',
        '[x] Music On/Off\t[M]', '-', 'Quit\t[Alt+Q]'] },
      { title: '?', entries: ['About'] },
    ]);
    // The bar sits right above the picture, which keeps its own size.
    const layout = await game.page.evaluate(() => {
      const bar = document.getElementById('menubar').getBoundingClientRect();
      const canvas = document.getElementById('screen').getBoundingClientRect();
      return { barBottom: bar.bottom, canvasTop: canvas.top, width: canvas.width,
               height: canvas.height };
    });
    assert.strictEqual(layout.barBottom, layout.canvasTop);
    assert.strictEqual(layout.width, 640);
    assert.strictEqual(layout.height, 480);
  } finally {
    await game.close();
  }
});

test('the game stands still while a drop-down is open', async () => {
  const game = await openGame();
  try {
    await waitFor(game, 'a frame', (p) => p.framesShown > 0);
    const open = await openMenu(game, 'Optionen');
    await displayRefreshes(game, 30);
    const later = await probe(game);
    assert.ok(later.refreshes >= open.refreshes + 30);
    assert.strictEqual(later.framesShown, open.framesShown);
    await game.page.keyboard.press('Escape');
    await waitFor(game, 'frames again', (p) => !p.menuOpen && p.framesShown > open.framesShown + 5);
  } finally {
    await game.close();
  }
});

test('the items do what their keys do, and the marks follow the flags', async () => {
  const game = await openGame();
  try {
    await waitFor(game, 'a frame', (p) => p.framesShown > 0);
    let p = await choose(game, 'Optionen', 'Start');
    await waitFor(game, 'the block to fall', (q) => q.phase === Phase.Falling);

    p = await choose(game, 'Optionen', 'Pause');
    assert.strictEqual(p.paused, 1);
    assert.ok(await itemChecked(game, 'Pause'));
    p = await choose(game, 'Optionen', 'Pause');
    assert.strictEqual(p.paused, 0);
    assert.ok(!(await itemChecked(game, 'Pause')));

    p = await choose(game, 'Optionen', 'Music On/Off');
    assert.strictEqual(p.soundOn, 0);
    assert.ok(!(await itemChecked(game, 'Music On/Off')));
    // M and the item keep the one mark in step.
    p = await hold(game, ['KeyM']);
    assert.strictEqual(p.soundOn, 1);
    assert.ok(await itemChecked(game, 'Music On/Off'));

    await hold(game, ['ArrowDown']);
    const played = await waitFor(game, 'the block played',
      (q) => blocksPlayed(q) === 1 && q.phase === Phase.Falling);
    assert.ok(played.gemsInWell > 0);
    p = await choose(game, 'Optionen', 'Back to Title');
    assert.strictEqual(p.phase, Phase.Title);
    assert.strictEqual(p.gemsInWell, played.gemsInWell, 'the well keeps its gems');

    p = await choose(game, '?', 'About');
    assert.strictEqual(game.dialogs.length, 1);
    assert.strictEqual(game.dialogs[0].type, 'alert');
    assert.match(game.dialogs[0].message, /^About\n\n\S/);
    await waitFor(game, 'frames after the box', (q) => q.framesShown > p.framesShown + 5);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});

test('from the keyboard: F10 opens, the arrows move, Return chooses, Escape closes', async () => {
  const game = await openGame();
  try {
    await waitFor(game, 'a frame', (p) => p.framesShown > 0);
    await game.page.keyboard.press('F10');
    await waitFor(game, 'the drop-down', (p) => p.menuOpen);
    await game.page.keyboard.press('Escape');
    await waitFor(game, 'the drop-down closed', (p) => !p.menuOpen);
    await game.page.keyboard.press('F10');
    await game.page.keyboard.press('ArrowDown');
    await game.page.keyboard.press('Enter');
    let p = await waitFor(game, 'the pause', (q) => q.paused === 1 && !q.menuOpen);
    assert.ok(await itemChecked(game, 'Pause'));
    // Right to "?", down again onto its one item, About.
    await game.page.keyboard.press('F10');
    await game.page.keyboard.press('ArrowRight');
    await game.page.keyboard.press('Enter');
    p = await waitFor(game, 'the About box', () => game.dialogs.length === 1);
    assert.strictEqual(p.phase, Phase.Title);
  } finally {
    await game.close();
  }
});

test('Quit asks first: No plays on, Yes ends the game and the page says so', async () => {
  const game = await openGame();
  try {
    await waitFor(game, 'a frame', (p) => p.framesShown > 0);
    let p = await choose(game, 'Optionen', 'Quit');
    assert.deepStrictEqual(game.dialogs.map((d) => [d.type, d.message]),
      [['confirm', 'Glintfall v0.11f2 (061222)\n\nQuit?']]);
    await waitFor(game, 'frames after No', (q) => q.framesShown > p.framesShown + 5);
    game.answers.push(true);
    await clickItem(game, 'Optionen', 'Quit');
    const ended = await game.page.waitForSelector('#ended:not([hidden])', { timeout: 15000 });
    assert.match(await ended.evaluate((e) => e.textContent), /ended/);
    assert.strictEqual(await game.page.$eval('#game', (e) => e.hidden), true);
    p = await probe(game);
    await displayRefreshes(game, 30);
    const stopped = await probe(game);
    assert.strictEqual(stopped.refreshes, p.refreshes);
    assert.strictEqual(stopped.framesShown, p.framesShown);
    assert.strictEqual(stopped.audioState, 'none');
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
