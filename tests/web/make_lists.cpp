// Prints the seeded table of random lists the page's tests run, as
// tests/web/lists.txt holds it:
//   build/tests/make_web_lists >tests/web/lists.txt
#include <iostream>

#include "web_lists.hpp"

int main() {
    std::cout << table_text(random_lists(27, 24));
    return std::cout.flush() ? 0 : 1;
}
