// Tavrel: converts a mouse sensitivity from one DPI to another, keeping DPI times sensitivity.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "banner.h"
#include "console.h"
#include "number.h"

namespace {

const char usage[] =
    "Usage: tavrel\n"
    "       tavrel CURRENT_DPI CURRENT_SENSITIVITY NEW_DPI\n"
    "       tavrel --help | -h\n"
    "       tavrel --version\n"
    "\n"
    "Converts a mouse sensitivity from one DPI to another, so that the pointer or the\n"
    "view moves as far as before for the same movement of the hand.\n"
    "\n"
    "With no arguments Tavrel asks for the three values, shows the result and waits\n"
    "for a key. With three numbers it prints the new sensitivity alone on one line.\n"
    "Numbers use '.' as the decimal separator: 800, 1.5, -2, .5, 2e3.\n"
    "Only these forms are recognised; any other arguments are ignored.\n"
    "\n"
    "Exit status: 0 done; 1 input ended before a value was given, or the output could\n"
    "not be written; 2 an argument is not a number.\n"
    "Colour is off when NO_COLOR is set and not empty, and on POSIX terminals when\n"
    "TERM is dumb or not set.\n"
    "More: man tavrel, or the README that comes with Tavrel.\n";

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

// A command-line argument as the number reader sees it: the bytes not handed over yet.
struct Argument {
    const char* rest;
    std::size_t left;
};

// Hands over as much of the argument as fits.
long read_argument(void* source, char* buf, std::size_t size) {
    Argument& arg = *static_cast<Argument*>(source);
    std::size_t n = arg.left < size ? arg.left : size;
    std::memcpy(buf, arg.rest, n);
    arg.rest += n;
    arg.left -= n;
    return static_cast<long>(n);
}

// Zero-initialised, so that its 64 KiB buffer takes no room in the executable file; main sets
// where the bytes come from.
Input input;

// Reads a whole argument as one number with the prompts' own reader; says on standard error
// why when it is not one.
bool argument_number(const char* text, double& value) {
    Argument arg = {text, std::strlen(text)};
    input.read = read_argument;
    input.source = &arg;
    input.pos = input.len = 0;
    input.ended = false;
    bool read = read_number(input, value);
    bool whole = input.pos == input.len && arg.left == 0;
    if (read && whole) return true;
    const char* why = "is not a number";
    if (!whole && input.buf[input.pos] == ',') {
        why = "is not a number; the decimal separator is '.'";
    } else if (whole && std::isinf(value)) {
        why = "is too large";
    }
    std::fprintf(stderr, "tavrel: '%s' %s\n", text, why);
    return false;
}

// The sensitivity that keeps DPI times sensitivity: the product first, then the quotient.
double converted(double current_dpi, double current_sensitivity, double new_dpi) {
    return current_sensitivity * current_dpi / new_dpi;
}

// The three values from the command line, the new sensitivity alone on one line; 2 when an
// argument is not a number.
int convert_arguments(char** args) {
    double current_dpi = 0;
    double current_sensitivity = 0;
    double new_dpi = 0;
    if (!argument_number(args[0], current_dpi) || !argument_number(args[1], current_sensitivity) ||
        !argument_number(args[2], new_dpi)) {
        return 2;
    }
    std::printf("%g\n", converted(current_dpi, current_sensitivity, new_dpi));
    return 0;
}

// One conversion as a dialogue: banner, pause, the three values, the result, pause.
int converse() {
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

    std::printf("New Sensitivity is %g", converted(current_dpi, current_sensitivity, new_dpi));
    write_line("");
    console_pause();
    return 0;
}

// What was written to standard output is checked once, at the end: output that reached nobody
// fails the run, with the system's reason.
int finish(int status) {
    flush_output();
    if (!std::ferror(stdout)) return status;
    std::fprintf(stderr, "tavrel: cannot write the result: %s\n",
                 std::strerror(write_error ? write_error : EIO));
    return 1;
}

}  // namespace

// The forms of the command line: --help, --version, three numbers; any other list of arguments
// is ignored and the dialogue runs.
int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return finish(0);
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("tavrel " TAVREL_VERSION);
        return finish(0);
    }
    if (argc == 4) return finish(convert_arguments(argv + 1));
    return finish(converse());
}
