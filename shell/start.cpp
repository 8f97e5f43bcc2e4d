/*
 * Takes a tool from the raw command line to its parameters. The order matters: answering options
 * and printing the usage both need the texts already turned.
 */
#include "start.hpp"

#include <cstdio>
#include <cstdlib>

#include "../text/shell_messages.hpp"
#include "../text/shell_usage.hpp"
#include "failure.hpp"

namespace shell {

char** start(int argc, char** argv, const Tool& tool) {
    console_open();
    ConsoleChoice choice = console_choice();
    bool utf8 = choice.coding == ConsoleCoding::utf8;
    bool english = choice.language == Language::english;
    use_texts_shell_messages(utf8, english);
    use_texts_shell_usage(utf8, english);
    tool.take_console(choice);
    if (tool.prepare) tool.prepare();
    answer_alone(argc, argv, tool);
    int first = take_named(argc, argv, tool.options, tool.option_rows);
    // Only too few is refused: with argc 4, first 3 and two needed, 4 - 3 = 1 gives the usage,
    // while extra parameters pass.
    if (argc - first < tool.parameters) {
        put_usage(tool);
        std::exit(status_usage);
    }
    return argv + first;
}

}  // namespace shell
