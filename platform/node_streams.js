// The node variant's pipes and FIFOs, as Linux has them: NODERAWFS reads and
// writes every file it opens at its own position and lets any be sought, and
// opens without O_NONBLOCK, where Linux reads a pipe or FIFO as its bytes come,
// refuses a seek on it (ESPIPE), and opens a FIFO at once under O_NONBLOCK.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var nodeFs = require('fs');
  var nonblock = 2048;  // O_NONBLOCK in emscripten's <fcntl.h>

  var flagsForNode = NODEFS.flagsForNode;
  NODEFS.flagsForNode = function (flags) {
    var made = flagsForNode(flags);
    return flags & nonblock ? made | nodeFs.constants.O_NONBLOCK : made;
  };

  var open = FS.open;
  FS.open = function () {
    var stream = open.apply(this, arguments);
    if (stream.nfd !== undefined && !stream.stream_ops) {
      var st = nodeFs.fstatSync(stream.nfd);
      if (st.isFIFO() || st.isSocket()) {
        stream.seekable = false;
        stream.pipe = true;
      }
    }
    return stream;
  };

  var llseek = FS.llseek;
  FS.llseek = function (stream) {
    if (stream.pipe) throw new FS.ErrnoError(ERRNO_CODES.ESPIPE);
    return llseek.apply(this, arguments);
  };
});
