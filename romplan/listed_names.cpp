/*
 * Keeps names in a set compared byte for byte; a repeat changes nothing.
 */
#include "listed_names.hpp"

#include <set>

namespace romplan {

namespace {

std::set<std::string> listed;

}  // namespace

void remember_listed_name(const char* name) { listed.insert(name); }

bool is_listed(const std::string& name) { return listed.count(name) != 0; }

}  // namespace romplan
