/*
 * Joins head, as much of part as fits, and tail, while keeping two running totals, bytes and path
 * units.
 */
#include "out_name.hpp"

namespace names {

std::string out_name(const std::string& head, const char* part, std::size_t len, const std::string& tail,
                     NameRoom room, NameReader reader, char (*keep)(char)) {
    std::string name = head;
    std::size_t units = head.size();
    for (std::size_t k = 0; k < len;) {
        NameChar c = reader.read(part + k, static_cast<unsigned>(len - k));
        bool readable = c.kind != CharKind::invalid;
        unsigned bytes = readable ? c.size : 1;
        // Room for the tail is held back from both limits: with 255 bytes, a head of 4 and a tail
        // of 4, part adds at most 247.
        if (units + reader.units(c) + tail.size() > room.units || name.size() + bytes + tail.size() > room.bytes) {
            break;
        }
        if (c.kind == CharKind::hidden) {
            name += '_';
        } else if (bytes == 1) {
            name += readable ? keep(part[k]) : '_';
        } else {
            name.append(part + k, bytes);
        }
        units += reader.units(c);
        k += bytes;
    }
    return name + tail;
}

}  // namespace names
