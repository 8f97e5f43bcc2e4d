// A C string read into JavaScript (every path) keeps a U+FEFF it starts with:
// emscripten's TextDecoder would drop it as a byte order mark, and a name
// that starts with one could not be opened. In the page's modules and node's.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  UTF8Decoder = new TextDecoder('utf8', {ignoreBOM: true});
});
