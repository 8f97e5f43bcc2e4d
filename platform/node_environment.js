// The node variant's environment: emscripten's getenv reads only the module's
// ENV, which it starts with defaults of its own (LANG=C.UTF-8, USER, HOME,
// ...). Before main, ENV becomes node's process.env, and nothing more, so
// that the console's and the language's choice read what a native run reads.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_'].forEach(function (name) {
    ENV[name] = undefined;
  });
  Object.keys(process.env).forEach(function (name) {
    ENV[name] = process.env[name];
  });
});
