// A pad in the standard layout, through the page's Gamepad API: Start
// begins the game, the cross moves and drops, the south button turns the
// gems clockwise, the stick past half its travel moves too.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const { Phase, openGame, probe, waitFor, holdPad, blocksPlayed } = require('./lib');

// A pad the page finds through navigator.getGamepads(), its buttons and
// axes set by the test.
function installTestPad() {
  const button = () => ({ pressed: false, touched: false, value: 0 });
  window.testPad = {
    id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
    timestamp: 0, axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, button),
  };
  navigator.getGamepads = () => [window.testPad, null, null, null];
}

// A button down until a frame has seen it, then up, as a key is held.
function press(game, button) {
  return holdPad(game, { button });
}

test('a standard pad plays: Start, the cross, the south button and the stick', async () => {
  const game = await openGame({ beforeLoad: installTestPad });
  try {
    await waitFor(game, 'the title', (p) => p.framesShown > 0);
    await press(game, 9);
    let p = await waitFor(game, 'the block to fall', (q) => q.phase === Phase.Falling);
    const x = p.blockTargetX;
    await press(game, 14);
    await waitFor(game, 'a move left', (q) => q.blockX === x - 32 && q.blockTargetX === x - 32);
    // The stick at 0.6 of its travel to the right, past the half.
    await holdPad(game, { axis: 0, value: 0.6 });
    await waitFor(game, 'a move right', (q) => q.blockX === x && q.blockTargetX === x);
    const [tl, tr, br, bl] = (await probe(game)).blockGems.split(',');
    p = await press(game, 0);
    assert.strictEqual(p.blockGems, [bl, tl, tr, br].join(','));
    await press(game, 13);
    await waitFor(game, 'the block played', (q) => blocksPlayed(q) === 1);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
