// The program's binary as the page carries it: the text made when the page
// is put together (browser/assemble_page.js) is read back by the page's own
// decoding (browser/wasm_binary.js) into the same bytes, and holds nothing
// that could end its element or that an HTML parser changes. Runs in node
// alone: no page or browser is needed.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const browser = path.join(__dirname, '..', '..', 'browser');
const { codeText } = require(path.join(browser, 'assemble_page.js'));
const decoding = fs.readFileSync(path.join(browser, 'wasm_binary.js'), 'utf8');

// The bytes the page's decoding makes of the element, and whether it took
// the element away.
function decoded(code) {
  const element = { textContent: code.text, dataset: { order: code.order }, removed: false };
  element.remove = () => { element.removed = true; };
  const context = { Module: {}, document: { getElementById: (id) => (id === 'glintfall-code' ? element : null) } };
  vm.runInNewContext(decoding, context);
  return { bytes: Buffer.from(context.Module.wasmBinary), removed: element.removed };
}

// Every byte value, from one occurring once to one occurring most, so that
// both one- and two-character codes and ties in the ranking are used.
function everyValue() {
  const bytes = [];
  for (let value = 0; value < 256; value++) {
    for (let times = 0; times < 1 + (value * 7) % 13; times++) bytes.push(value);
  }
  return Buffer.from(bytes);
}

function pseudoRandom(length) {
  let state = 12345;
  return Buffer.from(Array.from({ length }, () => {
    state = (state * 1103515245 + 12345) >>> 0;
    return state >>> 24;
  }));
}

const cases = [
  ['no bytes', Buffer.alloc(0)],
  ['one byte', Buffer.from([0x3c])],
  ['every value', everyValue()],
  ['one value only', Buffer.alloc(1000, 0xff)],
  ['noise', pseudoRandom(100000)],
  ['a program header', Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x0d, 0x0a])],
];

for (const [name, bytes] of cases) {
  test(`read back whole: ${name}`, () => {
    const code = codeText(bytes);
    const back = decoded(code);
    assert.ok(back.bytes.equals(bytes), 'the bytes read back differ');
    assert.ok(back.removed, 'the element is kept');
  });
}

test('the text is printable ASCII without "<", one or two characters a byte', () => {
  const bytes = everyValue();
  const code = codeText(bytes);
  assert.match(code.text, /^[\x21-\x3b\x3d-\x7e]*$/);
  assert.ok(code.text.length >= bytes.length && code.text.length <= 2 * bytes.length);
  assert.match(code.order, /^[0-9a-f]{512}$/);
  const order = Buffer.from(code.order, 'hex');
  assert.strictEqual(new Set(order).size, 256, 'the ranking names each byte value once');
});

test('the most frequent bytes take one character', () => {
  const bytes = Buffer.concat([Buffer.alloc(5000, 0x00), pseudoRandom(2000)]);
  const code = codeText(bytes);
  assert.strictEqual(Buffer.from(code.order, 'hex')[0], 0x00);
  assert.ok(code.text.length < bytes.length * 1.5, `${code.text.length} characters for ${bytes.length} bytes`);
});

test('the same binary makes the same text', () => {
  const bytes = pseudoRandom(5000);
  assert.deepStrictEqual(codeText(bytes), codeText(Buffer.from(bytes)));
});
