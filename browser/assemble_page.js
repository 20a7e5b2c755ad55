// Puts the page together as one self-contained HTML file: the shell with
// the compiled code inside it, where the shell says {{{ SCRIPT }}}.
//
//   node assemble_page.js SHELL.html CODE.js CODE.wasm OUTPUT.html
//
// The WebAssembly binary travels as base64 text in a script element the
// browser does not run, ahead of the code, which decodes it as it starts
// (wasm_binary.js). The browser's HTML parser passes over such an element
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
  const scripts = [
    scriptElement(' id="glintfall-code" type="application/octet-stream"',
                  fs.readFileSync(binaryPath).toString('base64')),
    scriptElement('', fs.readFileSync(codePath, 'utf8')),
  ].join('\n');
  fs.writeFileSync(outputPath,
                   shell.slice(0, at) + scripts + shell.slice(at + Placeholder.length));
}

main(process.argv.slice(2));
