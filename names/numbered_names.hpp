// Names made unique by a number before them: the first of a name keeps it,
// the next to want it gets "2_", then "3_", and so on.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

namespace names {

// Orders names as the file system tells them apart (the platform's, from
// safe_output/name_order.hpp), so that two names it takes for one are one.
using NameLess = bool (*)(const std::string& a, const std::string& b);

class NumberedNames {
public:
    // The name with a number (1: the name as it is).
    using Maker = std::function<std::string(unsigned number)>;
    // Whether a name not taken in the run may be taken: false for one that
    // names a file that must stay.
    using Free = std::function<bool(const std::string& name)>;

    explicit NumberedNames(NameLess less) : taken_(less), next_(less) {}

    // The name of the least number, from where this name's numbering last
    // stopped on, that neither a name taken before nor free refuses; it is
    // taken. Each name goes on where it stopped, so that n names of one name
    // cost n probes, not n * n / 2.
    std::string take(const Maker& make, const Free& free);

private:
    std::set<std::string, NameLess> taken_;
    // By each name's unnumbered form: the next number to try.
    std::map<std::string, unsigned, NameLess> next_;
};

}  // namespace names
