// The code's WebAssembly binary, from the text that the page carries ahead
// of the code (assemble_page.js), handed to the runtime before it looks for
// a file of its own.
//
// The text is printable ASCII without '<', which could end its element
// early. Ranked by how often they occur in the binary (the element's
// data-order, as hex), the first 91 byte values are one character each and
// the rest two, the first of them one of the two escape characters. A byte
// has the same code wherever it stands, so the page's compression finds the
// binary's repeats as they are; base64 spreads each over three codes, and
// the compressed page came out a fifth larger.
Module['wasmBinary'] = (function() {
  var alphabet = '';
  for (var c = 0x21; c <= 0x7e; c++) {
    if (c !== 0x3c) alphabet += String.fromCharCode(c);
  }
  var escapes = 2;
  var singles = alphabet.length - escapes;
  var element = document.getElementById('glintfall-code');
  var text = element.textContent;
  var orderHex = element.dataset.order;
  var order = new Uint8Array(256);
  for (var i = 0; i < 256; i++) order[i] = parseInt(orderHex.substr(2 * i, 2), 16);
  var place = new Uint8Array(128);
  for (var k = 0; k < alphabet.length; k++) place[alphabet.charCodeAt(k)] = k;
  var bytes = new Uint8Array(text.length);
  var count = 0;
  for (var j = 0; j < text.length; j++) {
    var first = place[text.charCodeAt(j) & 0x7f];
    bytes[count++] = first >= escapes
      ? order[first - escapes]
      : order[singles + first * alphabet.length + place[text.charCodeAt(++j) & 0x7f]];
  }
  // The text has done its work; the page need not keep a megabyte of it.
  element.remove();
  return bytes.slice(0, count);
})();
