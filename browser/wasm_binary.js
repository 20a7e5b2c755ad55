// The code's WebAssembly binary, from the base64 text that the page carries
// ahead of the code (assemble_page.js), handed to the runtime before it
// looks for a file of its own.
Module['wasmBinary'] = (function() {
  var element = document.getElementById('glintfall-code');
  var text = atob(element.textContent);
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  // The text has done its work; the page need not keep a megabyte of it.
  element.remove();
  return bytes;
})();
