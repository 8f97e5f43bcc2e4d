#include "console.hpp"

#include "../output/console_names.hpp"
#include "../shell/console.hpp"
#include "../shell/failure.hpp"
#include "../text/messages.hpp"
#include "../text/shell_messages.hpp"

void take_console() {
    shell::console_open();
    if (shell::console_choice().coding != shell::ConsoleCoding::utf8) return;
    use_utf8_messages();
    // wav2rom's texts are Japanese in every locale, its P4 and P5 refusals too.
    use_texts_shell_messages(true, false);
    show_names_in_utf8();
    shell::set_failure_handler(print_failure_with_name);
}
