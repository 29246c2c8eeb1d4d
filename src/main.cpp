// Tavrel: converts a mouse sensitivity from one DPI to another, keeping DPI times sensitivity.

#include <cstdio>

#include "console.h"
#include "number.h"

namespace {

// The title in block letters, and the credit set to end just past the title's last column.
const char* const banner[] = {
    "########   ######   ##    ##  #######   ########  ##",
    "   ##     ##    ##  ##    ##  ##    ##  ##        ##",
    "   ##     ##    ##  ##    ##  ##    ##  ##        ##",
    "   ##     ########  ##    ##  #######   ######    ##",
    "   ##     ##    ##   ##  ##   ##  ##    ##        ##",
    "   ##     ##    ##    ####    ##   ##   ##        ##",
    "   ##     ##    ##     ##     ##    ##  ########  ########",
    "                                                          by KuVeT",
};

// Writes a whole line and flushes it, so nothing is held back while the program waits.
void write_line(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Standard input as the number reader sees it.
long read_stdin(void*, char* buf, std::size_t size) {
    return console_read(buf, size);
}

// Zero-initialised, so that its 64 KiB buffer takes no room in the executable file; main sets
// where the bytes come from.
Input input;

}  // namespace

// One conversion: banner, pause, the three values, the result, pause. Arguments are ignored.
int main() {
    input.read = read_stdin;
    console_colour();
    for (const char* row : banner) write_line(row);
    write_line(" ");
    console_pause();
    write_line(" ");

    double current_dpi = 0;
    double current_sensitivity = 0;
    double new_dpi = 0;
    if (!prompt_number(input, "Current DPI:", current_dpi) ||
        !prompt_number(input, "Current Sensitivity:", current_sensitivity) ||
        !prompt_number(input, "New DPI:", new_dpi)) {
        write_line("");
        std::fputs("tavrel: input ended before the value was given\n", stderr);
        return 1;
    }

    double new_sensitivity = current_sensitivity * current_dpi / new_dpi;
    std::printf("New Sensitivity is %g", new_sensitivity);
    write_line("");
    console_pause();
    return 0;
}
