/*
 * Finds a free name by counting up from where the same name's last search stopped.
 */
#include "numbered_names.hpp"

namespace names {

std::string NumberedNames::take(const Maker& make, const Free& free) {
    std::string first = make(1);
    // A reference into the map, so each ++next is kept for the following call.
    unsigned& next = next_.emplace(first, 1).first->second;
    for (;; ++next) {
        std::string name = next == 1 ? first : make(next);
        if (taken_.count(name) == 0 && free(name)) {
            taken_.insert(name);
            ++next;
            return name;
        }
    }
}

}  // namespace names
