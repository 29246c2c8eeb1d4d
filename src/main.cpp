// Tavrel: converts a mouse sensitivity from one DPI to another, keeping DPI times sensitivity.

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "answers.h"
#include "banner.h"
#include "console.h"
#include "convert.h"
#include "forms.h"
#include "number.h"
#include "refusal.h"

namespace {

// Why the first write to standard output failed; 0 while none has.
int write_error = 0;

// Flushes standard output, keeping the reason of a first failure for the end of the run; a line
// feed may already have sent the line, and failed, before the flush.
void flush_output() {
    bool failed = std::fflush(stdout) != 0 || std::ferror(stdout);
    if (failed && write_error == 0) write_error = errno;
}

// Writes a whole line and flushes it, so nothing is held back while the program waits.
void write_line(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    flush_output();
}

// Standard input as the number reader sees it.
long read_stdin(void*, char* buf, std::size_t size) {
    return console_read(buf, size);
}

// One conversion as a dialogue: banner, pause, the three values, the result, pause.
int converse() {
    start_input(input, read_stdin, nullptr);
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
        complain("input ended before the value was given");
        return 1;
    }

    std::printf("New Sensitivity is %g", converted(current_dpi, current_sensitivity, new_dpi));
    write_line("");
    console_pause();
    return 0;
}

// What was written to standard output is checked once, at the end: output that reached nobody
// fails the run, with the system's reason. Nothing of the run is left for a next one in the
// same process.
int finish(int status) {
    flush_output();
    int error = write_error;
    bool failed = std::ferror(stdout);
    write_error = 0;
    std::clearerr(stdout);
    if (!failed) return status;
    complain("cannot write to standard output: %s", std::strerror(error ? error : EIO));
    return 1;
}

}  // namespace

// The arguments as typed (console.h): a list that starts with an option is a command line of
// options; two games and numbers are refused with the form they mean; three arguments are the
// one-line form, each to be read as a number; any other list (a dropped file, a shortcut's
// arguments) runs the dialogue.
int tavrel_main(int argc, char** argv) {
    if (argc > 1 && is_option(argv[1])) return finish(run_options(argc, argv));
    if (names_two_games(argc, argv)) return finish(refuse_two_games(argc, argv));
    if (argc == 4) return finish(convert_arguments(argv + 1));
    return finish(converse());
}

// The entry where the system hands over the arguments as typed, on POSIX and in the page; the
// Windows build enters at its console's wmain instead.
int main(int argc, char** argv) {
    return tavrel_main(argc, argv);
}
