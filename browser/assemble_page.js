// Puts the page together as one self-contained HTML file: the shell with
// the compiled code inside it, where the shell says {{{ SCRIPT }}}.
//
//   node assemble_page.js SHELL.html CODE.js CODE.wasm OUTPUT.html
//
// The WebAssembly binary travels as text in a script element the browser
// does not run, ahead of the code, which decodes it as it starts
// (wasm_binary.js, which also says how the text is made). The browser's HTML parser passes over such an element
// quickly, whereas the same text as a data address inside the script has
// to be read through by the script's parser and then fetched and decoded
// again: at about a megabyte, that was the greater part of the time before
// the first frame.
'use strict';

const fs = require('node:fs');

const Placeholder = '{{{ SCRIPT }}}';

function fail(message) {
  console.error(`assemble_page: ${message}`);
  process.exit(1);
}

// Printable ASCII without '<'; the first two characters are the escapes.
const Alphabet = Array.from({ length: 0x7e - 0x21 + 1 }, (_, i) => String.fromCharCode(0x21 + i))
  .filter((c) => c !== '<')
  .join('');
const Escapes = 2;
const Singles = Alphabet.length - Escapes;

// The binary as text, and the byte values by rank as hex: ties are broken
// by value, so that the same binary always makes the same page.
function codeText(binary) {
  const counts = new Array(256).fill(0);
  for (const byte of binary) counts[byte]++;
  const order = Array.from({ length: 256 }, (_, byte) => byte)
    .sort((a, b) => counts[b] - counts[a] || a - b);
  const code = new Array(256);
  order.forEach((byte, rank) => {
    const rest = rank - Singles;
    code[byte] = rest < 0 ? Alphabet[Escapes + rank]
      : Alphabet[Math.floor(rest / Alphabet.length)] + Alphabet[rest % Alphabet.length];
  });
  return { text: Array.from(binary, (byte) => code[byte]).join(''),
           order: Buffer.from(order).toString('hex') };
}

// Nothing inside a script element may end it early.
function scriptElement(attributes, text) {
  if (/<\/script/i.test(text)) fail('the text of a script element holds "</script"');
  return `<script${attributes}>${text}</script>`;
}

function main(argv) {
  if (argv.length !== 4) fail('usage: node assemble_page.js SHELL.html CODE.js CODE.wasm OUTPUT.html');
  const [shellPath, codePath, binaryPath, outputPath] = argv;
  const shell = fs.readFileSync(shellPath, 'utf8');
  const at = shell.indexOf(Placeholder);
  if (at < 0 || shell.indexOf(Placeholder, at + 1) >= 0) {
    fail(`${shellPath} must hold ${Placeholder} exactly once`);
  }
  const code = codeText(fs.readFileSync(binaryPath));
  const scripts = [
    scriptElement(` id="glintfall-code" type="application/octet-stream" data-order="${code.order}"`,
                  code.text),
    scriptElement('', fs.readFileSync(codePath, 'utf8')),
  ].join('\n');
  fs.writeFileSync(outputPath,
                   shell.slice(0, at) + scripts + shell.slice(at + Placeholder.length));
}

if (require.main === module) main(process.argv.slice(2));

module.exports = { codeText };
