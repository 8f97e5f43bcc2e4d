/*
 * Turns an errno value into Linux's number: under emscripten by a linear search of a constant
 * table, elsewhere by returning it unchanged. The table is read-only and the lookup keeps no
 * state, so calls may come in any order.
 */
#include "linux_errno.hpp"

#ifdef __EMSCRIPTEN__
#include <cerrno>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

namespace {

// Here is the constant as the build's own <cerrno> defines it, linux_number a literal; the left
// side thus follows the header's numbering, while the right side stays fixed whatever the header
// says.
struct Numbered {
    int here;
    int linux_number;
};

// Every error of emscripten's <errno.h> but its three aliases (EWOULDBLOCK,
// EDEADLOCK, ENOTSUP), which are Linux's aliases of the same errors.
constexpr Numbered linux_numbers[] = {
    {EPERM, 1}, {ENOENT, 2}, {ESRCH, 3}, {EINTR, 4}, {EIO, 5}, {ENXIO, 6}, {E2BIG, 7}, {ENOEXEC, 8}, {EBADF, 9},
    {ECHILD, 10}, {EAGAIN, 11}, {ENOMEM, 12}, {EACCES, 13}, {EFAULT, 14}, {EBUSY, 16}, {EEXIST, 17},
    {EXDEV, 18}, {ENODEV, 19}, {ENOTDIR, 20}, {EISDIR, 21}, {EINVAL, 22}, {ENFILE, 23}, {EMFILE, 24},
    {ENOTTY, 25}, {ETXTBSY, 26}, {EFBIG, 27}, {ENOSPC, 28}, {ESPIPE, 29}, {EROFS, 30}, {EMLINK, 31},
    {EPIPE, 32}, {EDOM, 33}, {ERANGE, 34}, {EDEADLK, 35}, {ENAMETOOLONG, 36}, {ENOLCK, 37}, {ENOSYS, 38},
    {ENOTEMPTY, 39}, {ELOOP, 40}, {ENOMSG, 42}, {EIDRM, 43}, {ENOLINK, 67}, {EPROTO, 71}, {EMULTIHOP, 72},
    {EBADMSG, 74}, {EOVERFLOW, 75}, {EILSEQ, 84}, {ENOTSOCK, 88}, {EDESTADDRREQ, 89}, {EMSGSIZE, 90},
    {EPROTOTYPE, 91}, {ENOPROTOOPT, 92}, {EPROTONOSUPPORT, 93}, {EAFNOSUPPORT, 97}, {EADDRINUSE, 98},
    {EADDRNOTAVAIL, 99}, {ENETDOWN, 100}, {ENETUNREACH, 101}, {ENETRESET, 102}, {ECONNABORTED, 103},
    {ECONNRESET, 104}, {ENOBUFS, 105}, {EISCONN, 106}, {ENOTCONN, 107}, {ETIMEDOUT, 110}, {ECONNREFUSED, 111},
    {EHOSTUNREACH, 113}, {EALREADY, 114}, {EINPROGRESS, 115}, {ESTALE, 116}, {EDQUOT, 122}, {ECANCELED, 125},
    {EOWNERDEAD, 130}, {ENOTRECOVERABLE, 131}, {ENOSTR, 60}, {EBFONT, 59}, {EBADSLT, 57}, {EBADRQC, 56},
    {ENOANO, 55}, {ENOTBLK, 15}, {ECHRNG, 44}, {EL3HLT, 46}, {EL3RST, 47}, {ELNRNG, 48}, {EUNATCH, 49},
    {ENOCSI, 50}, {EL2HLT, 51}, {EBADE, 52}, {EBADR, 53}, {EXFULL, 54}, {ENODATA, 61}, {ETIME, 62}, {ENOSR, 63},
    {ENONET, 64}, {ENOPKG, 65}, {EREMOTE, 66}, {EADV, 68}, {ESRMNT, 69}, {ECOMM, 70}, {EDOTDOT, 73},
    {ENOTUNIQ, 76}, {EBADFD, 77}, {EREMCHG, 78}, {ELIBACC, 79}, {ELIBBAD, 80}, {ELIBSCN, 81}, {ELIBMAX, 82},
    {ELIBEXEC, 83}, {ERESTART, 85}, {ESTRPIPE, 86}, {EUSERS, 87}, {ESOCKTNOSUPPORT, 94}, {EOPNOTSUPP, 95},
    {EPFNOSUPPORT, 96}, {ESHUTDOWN, 108}, {ETOOMANYREFS, 109}, {EHOSTDOWN, 112}, {EUCLEAN, 117}, {ENOTNAM, 118},
    {ENAVAIL, 119}, {EISNAM, 120}, {EREMOTEIO, 121}, {ENOMEDIUM, 123}, {EMEDIUMTYPE, 124}, {ENOKEY, 126},
    {EKEYEXPIRED, 127}, {EKEYREVOKED, 128}, {EKEYREJECTED, 129}, {ERFKILL, 132}, {EHWPOISON, 133},
    {EL2NSYNC, 45},
};

}  // namespace

// Only here is compared, so the rows need no order: 44, emscripten's ENOENT, meets {ENOENT, 2} and
// gives 2, although 44 also stands as the Linux number of ECHRNG. Convert a value once only: that
// 2, passed in again, would be taken for emscripten's EACCES and come back as 13.
int linux_errno(int err) {
    for (const Numbered& n : linux_numbers)
        if (n.here == err) return n.linux_number;
    // No row holds 0, since errno constants are positive, so 0 stays 0.
    return err;
}

#else

int linux_errno(int err) { return err; }

#endif

}  // namespace platform
