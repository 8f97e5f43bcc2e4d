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

// Whether the host's glibc holds the locale name, as setlocale would find it:
// "en_US.UTF-8" is listed as "en_US.utf8". Asked by platform/locale_codeset.cpp
// for a UTF-8 locale only. A host without `locale -a` holds every one.
Module['localeInstalled'] = function (name) {
  function listed(locale) {
    var dot = locale.indexOf('.');
    if (dot < 0) return locale;
    var at = locale.indexOf('@', dot);
    var codeset = locale.slice(dot + 1, at < 0 ? undefined : at).toLowerCase().replace(/[^0-9a-z]/g, '');
    return locale.slice(0, dot + 1) + codeset + (at < 0 ? '' : locale.slice(at));
  }
  var asked = require('child_process').spawnSync('locale', ['-a'], {encoding: 'latin1'});
  if (asked.error || asked.status !== 0) return 1;
  var wanted = listed(name);
  return asked.stdout.split('\n').some(function (line) { return listed(line) == wanted; }) ? 1 : 0;
};
