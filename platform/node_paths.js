// The node variant's paths: the C side hands each path in its byte-preserving
// encoding (platform/path_coding.hpp), where U+F700 + b stands for the byte b
// that is no UTF-8 of its own (a code page 932 name's). Node's fs takes such a
// path as the Buffer of those bytes, and a name it reads from a folder or a
// link comes back in the same encoding, so that no byte is lost either way.
(function () {
  var fs = require('fs');
  var first = 0xF700, last = 0xF7FF;

  function bytesOf(path) {
    if (typeof path != 'string' || !/[\uF700-\uF7FF]/.test(path)) return path;
    var bytes = [];
    for (var ch of path) {
      var code = ch.codePointAt(0);
      if (code >= first && code <= last) bytes.push(code - first);
      else bytes.push.apply(bytes, Buffer.from(ch, 'utf8'));
    }
    return Buffer.from(bytes);
  }

  // The UTF-8 character at bytes[k], or 0 where none starts there (the
  // strict form: no overlong, no surrogate, nothing past U+10FFFF).
  function utf8Size(bytes, k) {
    var b = bytes[k];
    if (b < 0x80) return 1;
    var size = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    if (size == 0 || k + size > bytes.length) return 0;
    for (var i = 1; i < size; ++i) if ((bytes[k + i] & 0xC0) != 0x80) return 0;
    var second = bytes[k + 1];
    if (b == 0xE0 && second < 0xA0) return 0;
    if (b == 0xED && second >= 0xA0) return 0;
    if (b == 0xF0 && second < 0x90) return 0;
    if (b == 0xF4 && second >= 0x90) return 0;
    return size;
  }

  function escapes(bytes, k, size) {
    if (size != 3) return false;
    var code = (bytes[k] & 0x0F) << 12 | (bytes[k + 1] & 0x3F) << 6 | bytes[k + 2] & 0x3F;
    return code >= first && code <= last;
  }

  function nameOf(bytes) {
    var out = '';
    for (var k = 0; k < bytes.length;) {
      var size = utf8Size(bytes, k);
      if (size && !escapes(bytes, k, size)) {
        out += bytes.toString('utf8', k, k + size);
        k += size;
        continue;
      }
      for (var i = 0; i < (size || 1); ++i) out += String.fromCharCode(first + bytes[k + i]);
      k += size || 1;
    }
    return out;
  }

  // The arguments as the process got them: node reads them as UTF-8 and
  // loses every other byte, so they are taken from /proc/self/cmdline where
  // it agrees with node's reading of them (else node's are kept), each in the
  // encoding, which platform::arguments_from_system() reads back.
  (function () {
    var given = process.argv.slice(2);
    var raw;
    try {
      raw = fs.readFileSync('/proc/self/cmdline');
    } catch (e) {
      return;
    }
    var parts = [];
    for (var at = 0; at < raw.length;) {
      var end = raw.indexOf(0, at);
      if (end < 0) end = raw.length;
      parts.push(raw.subarray(at, end));
      at = end + 1;
    }
    var own = parts.slice(parts.length - given.length);
    if (own.length != given.length) return;
    for (var i = 0; i < own.length; ++i) if (own[i].toString('utf8') != given[i]) return;
    Module['arguments'] = own.map(nameOf);
  })();

  // Every call of fs that NODERAWFS and NODEFS make with a path: its paths as bytes.
  ['openSync', 'statSync', 'lstatSync', 'mkdirSync', 'rmdirSync', 'unlinkSync', 'renameSync', 'symlinkSync',
   'chmodSync', 'chownSync', 'truncateSync', 'utimesSync', 'writeFileSync', 'existsSync', 'accessSync']
    .forEach(function (name) {
      var call = fs[name];
      fs[name] = function () {
        var args = Array.prototype.slice.call(arguments);
        args[0] = bytesOf(args[0]);
        if (name == 'renameSync' || name == 'symlinkSync') args[1] = bytesOf(args[1]);
        return call.apply(fs, args);
      };
    });

  // The names it reads, back in the encoding.
  ['readdirSync', 'readlinkSync', 'realpathSync'].forEach(function (name) {
    var call = fs[name];
    fs[name] = function (path) {
      var got = call.call(fs, bytesOf(path), {encoding: 'buffer'});
      return Array.isArray(got) ? got.map(nameOf) : nameOf(got);
    };
  });
})();
