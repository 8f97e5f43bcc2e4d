// hold_in_write.cpp for a tool run by Node.js (NODE_OPTIONS=--require this
// file), whose C library is inside the module: the first write to a temporary
// file (~N.tmp, or wav2rom's .wav2rom-N.tmp) writes its bytes, makes the file
// HOLD_MARK names, and then waits, never returning, as node's one thread.
'use strict';
const fs = require('fs');
const path = require('path');

const realWrite = fs.writeSync;
let held = false;

function writesTemporary(fd) {
  let name;
  try {
    name = path.basename(fs.readlinkSync('/proc/self/fd/' + fd));
  } catch (e) {
    return false;
  }
  return (name.startsWith('~') || name.startsWith('.wav2rom-')) && name.length > 5 && name.endsWith('.tmp');
}

fs.writeSync = function (fd, ...rest) {
  const done = realWrite.call(fs, fd, ...rest);
  if (!held && writesTemporary(fd)) {
    held = true;
    if (process.env.HOLD_MARK) fs.closeSync(fs.openSync(process.env.HOLD_MARK, 'w', 0o600));
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0);
  }
  return done;
};
