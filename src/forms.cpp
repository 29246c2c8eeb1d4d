// The command line's forms: three numbers for the new sensitivity, and the options that answer
// between games, by the distance of a full turn, or as eDPI, each answer alone on one line.

#include "forms.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "convert.h"
#include "games.h"
#include "number.h"

namespace {

const char usage[] =
    "Usage: tavrel\n"
    "       tavrel CURRENT_DPI CURRENT_SENSITIVITY NEW_DPI\n"
    "       tavrel --game GAME --to GAME DPI SENS [NEW_DPI]\n"
    "       tavrel --game GAME --cm360 DPI SENS\n"
    "       tavrel --game GAME --in360 DPI SENS\n"
    "       tavrel --game GAME --for-cm360 CM DPI\n"
    "       tavrel --edpi DPI SENS\n"
    "       tavrel --games\n"
    "       tavrel --help | -h\n"
    "       tavrel --version\n"
    "\n"
    "Converts a mouse sensitivity from one DPI to another, so that the pointer or\n"
    "the view moves as far as before for the same movement of the hand.\n"
    "\n"
    "With no arguments Tavrel asks for the three values, shows the result and waits\n"
    "for a key. With three numbers it prints the new sensitivity alone on one line.\n"
    "Numbers use '.' as the decimal separator: 800, 1.5, -2, .5, 2e3.\n"
    "\n"
    "The options print their answer alone on one line, and come before the numbers,\n"
    "in any order. --to gives the sensitivity that turns the view as far in the\n"
    "other game, at NEW_DPI (at DPI when not given); --cm360 and --in360 the mouse\n"
    "travel for a full turn; --for-cm360 the sensitivity for a full turn in CM\n"
    "centimetres. GAME is a name from --games, in any case, or the game's yaw: the\n"
    "degrees it turns the view per mouse count at sensitivity 1 (0.022 in the Quake\n"
    "and Source games).\n"
    "\n"
    "Examples, with what each prints:\n"
    "  tavrel 800 1.5 400                           3\n"
    "  tavrel --game cs2 --to valorant 800 2        0.628571\n"
    "  tavrel --game cs2 --to valorant 800 2 1600   0.314286\n"
    "  tavrel --game cs2 --cm360 800 2              25.9773 (cm)\n"
    "  tavrel --game cs2 --in360 800 2              10.2273 (inches)\n"
    "  tavrel --game valorant --for-cm360 30 800    0.544286\n"
    "  tavrel --edpi 800 1.5                        1200 (DPI x sensitivity)\n"
    "  tavrel --games                               each game, its yaw and title\n"
    "\n"
    "Exit status: 0 done; 1 input ended before a value was given, or the output\n"
    "could not be written; 2 an argument is refused, with the reason on standard\n"
    "error.\n"
    "Arguments of no other form, such as a dropped file, start the dialogue.\n"
    "Colour is off when NO_COLOR is set and not empty, and on POSIX terminals when\n"
    "TERM is dumb, empty or not set.\n"
    "More: man tavrel, or the README that comes with Tavrel.\n";

// --- Numbers from arguments ---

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

// Zero-initialised, so that its 64 KiB buffer takes no room in the executable file; each read
// of an argument sets it up afresh.
Input input;

// Reads a whole argument as one number with the prompts' own reader; why it is not one, or
// nullptr when it is.
const char* number_fault(const char* text, double& value) {
    Argument arg = {text, std::strlen(text)};
    input.read = read_argument;
    input.source = &arg;
    input.pos = input.len = 0;
    input.ended = false;
    bool read = read_number(input, value);
    bool whole = input.pos == input.len && arg.left == 0;
    if (read && whole) return nullptr;
    if (!whole && input.buf[input.pos] == ',') {
        return "is not a number; the decimal separator is '.'";
    }
    if (whole && std::isinf(value)) return "is too large";
    return "is not a number";
}

// Reads a whole argument as one number; says on standard error why when it is not one.
bool argument_number(const char* text, double& value) {
    const char* why = number_fault(text, value);
    if (!why) return true;
    std::fprintf(stderr, "tavrel: '%s' %s\n", text, why);
    return false;
}

// --- Refusals ---

// Refuses the command line with one line on standard error, "tavrel: " and the pieces of the
// reason; the exit status, 2.
int refuse(const char* a, const char* b = "", const char* c = "", const char* d = "",
           const char* e = "") {
    std::fprintf(stderr, "tavrel: %s%s%s%s%s\n", a, b, c, d, e);
    return 2;
}

// Whether two texts are the same.
bool same(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// --- The options ---

// The options of one command line, and the arguments after them: its numbers.
struct Options {
    const char* answer;  // the option that names the answer (--cm360, --help, ...), if any
    const char* game;    // --game's game
    const char* to;      // --to's game
    char** numbers;
    int count;
};

// The options that name the answer; --to names it too, with its game.
const char* const answer_options[] = {"--help", "-h",      "--version", "--games",
                                      "--edpi", "--cm360", "--in360",   "--for-cm360"};

// Whether the option asks for the help: --help, -h, or the platform's own way.
bool is_help(const char* option) {
    return same(option, "--help") || same(option, "-h") || console_is_help_switch(option);
}

// Whether the option names the answer.
bool is_answer(const char* option) {
    if (is_help(option)) return true;
    for (const char* known : answer_options) {
        if (same(option, known)) return true;
    }
    return false;
}

// Takes the game of --game or --to: given once, followed by its game.
int take_game(const char* option, const char* value, const char*& game) {
    if (game) return refuse("option '", option, "' given twice");
    if (!value || is_option(value)) return refuse("option '", option, "' needs a game");
    game = value;
    return 0;
}

// Takes the option that names the answer: only one of them.
int take_answer(const char* option, const char*& answer) {
    if (answer && same(answer, option)) return refuse("option '", option, "' given twice");
    if (answer) return refuse("options '", answer, "' and '", option, "' do not go together");
    answer = option;
    return 0;
}

// Reads the options, up to the first argument that is not one; the numbers are the rest, with
// no option among them. 0, or 2 when an option is refused.
int read_options(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && is_option(argv[i]); ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        int status = 0;
        if (same(arg, "--game") || same(arg, "--to")) {
            status = take_game(arg, value, same(arg, "--game") ? options.game : options.to);
            ++i;
        } else if (is_answer(arg)) {
            status = take_answer(arg, options.answer);
        } else {
            std::fprintf(stderr, "tavrel: unknown option '%s'\nTry 'tavrel --help'.\n", arg);
            return 2;
        }
        if (status != 0) return status;
    }
    options.numbers = argv + i;
    options.count = argc - i;
    for (; i < argc; ++i) {
        if (is_option(argv[i])) {
            return refuse("'", argv[i], "' comes after the numbers; options come first");
        }
    }
    return 0;
}

// Checks what a form takes besides its option: --game where it needs one and not elsewhere, and
// from fewest to most numbers, which takes names.
int check_form(const Options& options, const char* option, bool game, int fewest, int most,
               const char* takes) {
    if (game && !options.game) return refuse("option '", option, "' needs --game");
    if (!game && options.game) {
        return refuse("options '--game' and '", option, "' do not go together");
    }
    if (options.count > most) {
        return refuse("unexpected argument '", options.numbers[most], "'; ", option, takes);
    }
    if (options.count < fewest) return refuse("too few numbers; ", option, takes);
    return 0;
}

// Reads the numbers, each as what it stands for (a DPI, a sensitivity...) and above 0; false,
// with the reason on standard error, at the first that is not.
bool read_numbers(const Options& options, const char* const kinds[], double values[]) {
    for (int k = 0; k < options.count; ++k) {
        if (!argument_number(options.numbers[k], values[k])) return false;
        if (!(values[k] > 0)) {
            refuse("'", options.numbers[k], "': a ", kinds[k], " must be above 0");
            return false;
        }
    }
    return true;
}

// The yaw of a game, by its name or given as the number itself; false, with the reason on
// standard error, when it is neither or not above 0.
bool game_yaw(const char* text, double& yaw) {
    const Game* game = find_game(text);
    if (game) {
        yaw = game->yaw;
        return true;
    }
    if (number_fault(text, yaw)) {
        refuse("unknown game '", text, "'; tavrel --games lists them");
        return false;
    }
    if (yaw > 0) return true;
    refuse("'", text, "': a yaw must be above 0");
    return false;
}

// Prints an answer alone on one line, as the one-line form does.
int answer(double value) {
    std::printf("%g\n", value);
    return 0;
}

// --- The forms ---

// --help, -h: how to use Tavrel.
int show_help(const Options& options) {
    if (int status = check_form(options, options.answer, false, 0, 0, " takes no arguments")) {
        return status;
    }
    std::fputs(usage, stdout);
    return 0;
}

// --version: the name and the version on one line.
int show_version(const Options& options) {
    if (int status = check_form(options, options.answer, false, 0, 0, " takes no arguments")) {
        return status;
    }
    std::puts("tavrel " TAVREL_VERSION);
    return 0;
}

// The width of a text as a printf field width.
int width(const char* text) {
    return static_cast<int>(std::strlen(text));
}

// --games: a line each, the name, the yaw and the title in columns.
int show_games(const Options& options) {
    if (int status = check_form(options, options.answer, false, 0, 0, " takes no arguments")) {
        return status;
    }
    char yaw[32];
    int name_width = 0;
    int yaw_width = 0;
    for (std::size_t i = 0; i < game_count; ++i) {
        std::snprintf(yaw, sizeof yaw, "%g", games[i].yaw);
        if (width(games[i].name) > name_width) name_width = width(games[i].name);
        if (width(yaw) > yaw_width) yaw_width = width(yaw);
    }
    for (std::size_t i = 0; i < game_count; ++i) {
        std::snprintf(yaw, sizeof yaw, "%g", games[i].yaw);
        std::printf("%-*s  %-*s  %s\n", name_width, games[i].name, yaw_width, yaw, games[i].title);
    }
    return 0;
}

// --edpi DPI SENS.
int show_edpi(const Options& options) {
    if (int status = check_form(options, options.answer, false, 2, 2, " takes DPI SENS")) {
        return status;
    }
    const char* const kinds[] = {"DPI", "sensitivity"};
    double values[2] = {0, 0};
    if (!read_numbers(options, kinds, values)) return 2;
    return answer(edpi(values[0], values[1]));
}

// --game GAME --cm360 DPI SENS, or --in360.
int show_turn(const Options& options, bool inches) {
    if (int status = check_form(options, options.answer, true, 2, 2, " takes DPI SENS")) {
        return status;
    }
    const char* const kinds[] = {"DPI", "sensitivity"};
    double values[2] = {0, 0};
    double yaw = 0;
    if (!game_yaw(options.game, yaw) || !read_numbers(options, kinds, values)) return 2;
    if (inches) return answer(inches_per_turn(values[0], values[1], yaw));
    return answer(cm_per_turn(values[0], values[1], yaw));
}

// --game GAME --for-cm360 CM DPI.
int show_for_cm(const Options& options) {
    if (int status = check_form(options, options.answer, true, 2, 2, " takes CM DPI")) {
        return status;
    }
    const char* const kinds[] = {"distance", "DPI"};
    double values[2] = {0, 0};
    double yaw = 0;
    if (!game_yaw(options.game, yaw) || !read_numbers(options, kinds, values)) return 2;
    return answer(sensitivity_for_cm(values[0], values[1], yaw));
}

// --game GAME --to GAME DPI SENS [NEW_DPI], the new DPI the same as DPI when not given.
int show_in_game(const Options& options) {
    if (int status = check_form(options, "--to", true, 2, 3, " takes DPI SENS [NEW_DPI]")) {
        return status;
    }
    const char* const kinds[] = {"DPI", "sensitivity", "DPI"};
    double values[3] = {0, 0, 0};
    double yaw = 0;
    double new_yaw = 0;
    if (!game_yaw(options.game, yaw) || !game_yaw(options.to, new_yaw) ||
        !read_numbers(options, kinds, values)) {
        return 2;
    }
    double new_dpi = options.count == 3 ? values[2] : values[0];
    return answer(sensitivity_in_game(values[0], values[1], yaw, new_dpi, new_yaw));
}

}  // namespace

// A '-' followed by a digit or a point starts a number.
bool is_option(const char* arg) {
    if (console_is_help_switch(arg)) return true;
    return arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// Each argument read whole; only the first that is not a number is named.
int convert_arguments(char** args) {
    double current_dpi = 0;
    double current_sensitivity = 0;
    double new_dpi = 0;
    if (!argument_number(args[0], current_dpi) || !argument_number(args[1], current_sensitivity) ||
        !argument_number(args[2], new_dpi)) {
        return 2;
    }
    return answer(converted(current_dpi, current_sensitivity, new_dpi));
}

// The options are read first, then the form they name checks its own game and numbers.
int run_options(int argc, char** argv) {
    Options options = {nullptr, nullptr, nullptr, nullptr, 0};
    if (int status = read_options(argc, argv, options)) return status;
    const char* option = options.answer;
    if (option && options.to) {
        return refuse("options '", option, "' and '--to' do not go together");
    }
    if (options.to) return show_in_game(options);
    if (!option) return refuse("option '--game' needs --to, --cm360, --in360 or --for-cm360");
    if (is_help(option)) return show_help(options);
    if (same(option, "--version")) return show_version(options);
    if (same(option, "--games")) return show_games(options);
    if (same(option, "--edpi")) return show_edpi(options);
    if (same(option, "--for-cm360")) return show_for_cm(options);
    return show_turn(options, same(option, "--in360"));
}
