#include "wav_reader.hpp"

#include <cerrno>
#include <cstdint>

#include "../platform/open_file.hpp"
#include "../state/state.hpp"
#include "../text/messages.hpp"
#include "../shell/failure.hpp"
#include "../image/bytes.hpp"
#include "sample.hpp"

using shell::fail;
using shell::fail_errno;

namespace {

constexpr std::uint32_t max_wav_rate = 100000;
// Positions are signed 32-bit, as the files' own sizes are; stopping there is
// also what ends the walk of a file cut right after a skipped chunk's name.
constexpr std::int64_t max_position = INT32_MAX;

// Reads the next n (1, 2 or 4) bytes of w_fp into buf; at the end of the
// file it returns quietly, the bytes it did not get left as they were.
void getbyte(unsigned n) {
    if (std::fread(buf, 1, n, w_fp) == n) return;
    if (std::ferror(w_fp)) fail_errno(msg_wav_fread, w_fname);
}

// Samples are read from here on: nothing read ahead before counts.
void drop_block() {
    w_block_at = 0;
    w_block_end = 0;
    w_block_last = false;
    w_block_failed = false;
}

void read_fmt() {
    getbyte(4);
    fmt_size = rules::le32(buf);
    if (fmt_size != 16 && fmt_size != 18) fail(msg_fmt_size, w_fname);
    getbyte(2);
    if (rules::le16(buf) != 1) fail(msg_format_id, w_fname);
    getbyte(2);
    std::uint16_t channels = rules::le16(buf);
    if (channels != 1 && channels != 2) fail(msg_channels, w_fname);
    wav_ch = channels;
    getbyte(4);
    wav_rate = rules::le32(buf);
    if (wav_rate == 0) fail(msg_rate_zero, w_fname);
    if (wav_rate > max_wav_rate) fail(msg_rate_100k, w_fname);
    getbyte(4);  // bytes per second
    getbyte(2);  // block alignment
    getbyte(fmt_size > 16 ? 4 : 2);  // bits per sample, then the extension size
    std::uint16_t bits = rules::le16(buf);
    if (bits == 8) {
        smp_byte = 1;
    } else if (bits == 16) {
        smp_byte = 2;
    } else {
        fail(msg_sample_bits, w_fname);
    }
    fmt_seen = true;
}

// Chunks are skipped by their declared size, with no pad byte after an odd one.
void skip_chunk() {
    getbyte(4);
    chunk_size = rules::le32(buf);
    long here = std::ftell(w_fp);
    if (here < 0) fail_errno(msg_wav_fseek, w_fname);
    if (here + static_cast<std::int64_t>(chunk_size) > max_position) {
        errno = EINVAL;
        fail_errno(msg_wav_fseek, w_fname);
    }
    if (std::fseek(w_fp, static_cast<long>(chunk_size), SEEK_CUR) != 0) {
        fail_errno(msg_wav_fseek, w_fname);
    }
}

void read_data() {
    getbyte(4);
    data_size = rules::le32(buf);
    if (data_size == 0) fail(msg_data_zero, w_fname);
    if (!fmt_seen) fail(msg_no_fmt, w_fname);
    if (wav_rate < cnv_rate) fail(msg_rate_low, w_fname);
    long here = std::ftell(w_fp);
    if (here < 0) fail_errno(msg_wav_ftell, w_fname);
    if (here > max_position) {
        errno = EOVERFLOW;
        fail_errno(msg_wav_ftell, w_fname);
    }
    data_pos = static_cast<std::int32_t>(here);
    drop_block();
}

}  // namespace

void open_wav() {
    w_fp = platform::open_stream(w_fname, "rb");
    if (!w_fp) fail_errno(msg_wav_fopen, w_fname);
}

void take_wav(std::FILE* fp) { w_fp = fp; }

void close_wav() {
    if (std::fclose(w_fp) != 0) fail_errno(msg_wav_close, w_fname);
}

void walk_chunks() {
    getbyte(4);
    if (!rules::is_id(buf, "RIFF")) fail(msg_riff, w_fname);
    getbyte(4);  // RIFF size
    getbyte(4);
    if (!rules::is_id(buf, "WAVE")) fail(msg_wave, w_fname);
    fmt_seen = false;
    for (;;) {
        getbyte(4);
        if (rules::is_id(buf, "fmt ")) {
            read_fmt();
        } else if (rules::is_id(buf, "fact")) {
            skip_chunk();
        } else if (rules::is_id(buf, "data")) {
            read_data();
            return;
        } else if (rules::is_id(buf, "LIST")) {
            skip_chunk();
        } else {
            fail(msg_chunk_id, w_fname);
        }
    }
}

namespace {

// Refills the sample block from w_fp. A read that fails is reported only once
// a byte after the last one it delivered is wanted, as a one-sample read
// would have failed right there; false once the file has nothing more.
bool next_block() {
    if (!w_block_last) {
        std::clearerr(w_fp);  // a failure of a read-ahead that was never needed is not this one
        w_block_at = 0;
        w_block_end = std::fread(w_block, 1, w_block_size, w_fp);
        if (w_block_end < w_block_size) {
            w_block_last = true;
            w_block_failed = std::ferror(w_fp) != 0;
            w_block_errno = errno;
        }
    }
    if (w_block_at < w_block_end) return true;
    if (w_block_failed) {
        errno = w_block_errno;
        fail_errno(msg_wav_fread, w_fname);
    }
    return false;
}

bool samples_ended() { return w_block_at == w_block_end && w_block_last; }

// Reads the next input sample into buf as sample_at() gives it; a sample the
// file cannot deliver whole is missing_sample.
void getsmp() {
    std::uint8_t bytes[2];
    unsigned got = 0;
    while (got < smp_byte && (w_block_at < w_block_end || next_block())) {
        bytes[got++] = w_block[w_block_at++];
    }
    rules::put_le16(buf, got < smp_byte ? missing_sample : sample_at(bytes, smp_byte));
}

}  // namespace

void rewind_samples() {
    if (std::fseek(w_fp, data_pos, SEEK_SET) != 0) fail_errno(msg_wav_fseek, w_fname);
    drop_block();
}

std::uint32_t sum_samples(unsigned count) {
    std::uint32_t sum = 0;
    for (unsigned k = 0; k < count; ++k) {
        if (samples_ended()) {
            // Past the end every sample is the missing one: no need to ask for
            // each, but the first still asks, so that a failed read is reported.
            getsmp();
            return sum + missing_sample * (count - k);
        }
        getsmp();
        sum += rules::le16(buf);
    }
    return sum;
}

std::uint32_t whole_groups(std::uint32_t limit) {
    std::size_t groups = (w_block_end - w_block_at) / (static_cast<std::size_t>(matome) * smp_byte);
    return groups < limit ? static_cast<std::uint32_t>(groups) : limit;
}

const std::uint8_t* take_groups(std::uint32_t groups) {
    const std::uint8_t* first = w_block + w_block_at;
    w_block_at += static_cast<std::size_t>(groups) * matome * smp_byte;
    return first;
}
