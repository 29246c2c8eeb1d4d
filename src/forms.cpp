// The command line's grammar: the forms besides the dialogue, each a row of a table, and the
// options that take a value, each an entry of another; the options of a command line read and
// checked against the form they pick, whose entry then answers. The help's synopsis is printed
// from the rows, and what a form takes, and every refusal's words for it, are read from them.
// The forms: three numbers for the new sensitivity; --to between games, at another field of view
// where a FOV, --match or --aspect is given; --to-all, to every game; --hfov and --vfov; --zoom
// and --zooms; --cm360, --in360 and --for-cm360; --edpi; --games, --help and --version.

#include "forms.h"

#include <cstdio>
#include <cstring>

#include "answers.h"
#include "console.h"
#include "listings.h"
#include "number.h"
#include "readers.h"
#include "refusal.h"

namespace {

// --- The refusals of a command line ---

// An option that cannot do without something: a value, or other options.
bool refuse_needs(const char* option, const char* what) {
    return refuse("option '%s' needs %s", option, what);
}

// Two options of which a command line takes one.
bool refuse_together(const char* first, const char* second) {
    return refuse("options '%s' and '%s' do not go together", first, second);
}

// An option that a command line takes once.
bool refuse_twice(const char* option) {
    return refuse("option '%s' given twice", option);
}

// An argument that is no option Tavrel knows, and where to look.
bool refuse_unknown(const char* arg) {
    return refuse("unknown option '%s'\nTry 'tavrel --help'.", arg);
}

// --- The options that take a value ---

// The options followed by a value, in the order of their entries below: the order in which
// their values are read, the games first, as a plain FOV takes its game's measure.
enum Value {
    game_option,
    to_option,
    zoom_option,
    fov_option,
    to_fov_option,
    aspect_option,
    match_option,
    value_count
};

// What an option's value is about, in the order their faults are named: a field of view, whose
// faults say more, then a game.
enum Kind { of_view, of_game };

// An option followed by a value.
struct ValueOption {
    const char* option;                         // the option, as typed
    Kind kind;                                  // what its value is about
    const char* wants;                          // what its refusal says must follow it
    bool (*read)(const char* text, Values& v);  // reads its value into the values of the sums
};

const ValueOption value_options[value_count] = {
    {"--game", of_game, "a game", read_game},
    {"--to", of_game, "a game", read_to},
    {"--zoom", of_game, "a zoom", read_zoom},
    {"--fov", of_view, "a field of view", read_from_fov},
    {"--to-fov", of_view, "a field of view", read_to_fov},
    {"--aspect", of_view, "an aspect", read_screen},
    {"--match", of_view, "a number", read_match},
};

// --- The forms ---

// The game whose setting a form's answer is, which says where the answer is checked against
// the game's range.
enum class Answer { no_game, game, to_game };

bool write_help(const Values& v);

// A form of the command line.
struct Form {
    const char* option;            // the option that picks it
    bool same_line;                // whether the help shows it after a '|' on the row before's
    const char* synopsis;          // up to its numbers, an option in brackets where optional
    const char* numbers;           // its numbers as the help shows them, bracketed where optional
    Number number[3];              // what each of its numbers is
    Answer answer;                 // the game whose setting its answer is
    bool (*run)(const Values& v);  // writes its answer; false where it refuses the values
};

// In the order of the help. An option with a value picks the rows that have it as their option
// (--to): the first of them that takes every option given.
const Form forms[] = {
    {"--to",
     false,
     "--game GAME --to GAME",
     "DPI SENS [NEW_DPI]",
     {Number::dpi, Number::setting, Number::dpi},
     Answer::to_game,
     between_games},
    {"--to",
     false,
     "--game GAME [--fov FOV] --to GAME [--to-fov FOV] [--match P] [--aspect W:H]",
     "DPI SENS [NEW_DPI]",
     {Number::dpi, Number::setting, Number::dpi},
     Answer::to_game,
     between_fovs},
    {"--to-all",
     false,
     "--game GAME --to-all",
     "DPI SENS [NEW_DPI]",
     {Number::dpi, Number::setting, Number::dpi},
     Answer::no_game,
     to_every_game},
    {"--hfov",
     false,
     "[--game GAME] --fov FOV [--aspect W:H] --hfov",
     "",
     {},
     Answer::no_game,
     hfov},
    {"--vfov",
     true,
     "[--game GAME] --fov FOV [--aspect W:H] --vfov",
     "",
     {},
     Answer::no_game,
     vfov},
    {"--zoom",
     false,
     "--game GAME --zoom NAME [--fov FOV] [--match P] [--aspect W:H]",
     "",
     {},
     Answer::no_game,
     zoom_setting},
    {"--zooms", false, "--game GAME --zooms", "", {}, Answer::no_game, zooms_listed},
    {"--cm360",
     false,
     "--game GAME --cm360",
     "DPI SENS",
     {Number::dpi, Number::setting},
     Answer::no_game,
     cm360},
    {"--in360",
     false,
     "--game GAME --in360",
     "DPI SENS",
     {Number::dpi, Number::setting},
     Answer::no_game,
     in360},
    {"--for-cm360",
     false,
     "--game GAME --for-cm360",
     "CM DPI",
     {Number::distance, Number::dpi},
     Answer::game,
     for_cm360},
    {"--edpi",
     false,
     "--edpi",
     "DPI SENS",
     {Number::dpi, Number::setting},
     Answer::no_game,
     edpi_of},
    {"--games", false, "--games", "[WORD]", {Number::word}, Answer::no_game, games_listed},
    {"--help", false, "--help", "", {}, Answer::no_game, write_help},
    {"-h", true, "-h", "", {}, Answer::no_game, write_help},
    {"--version", false, "--version", "", {}, Answer::no_game, version_shown},
};

constexpr std::size_t form_count = sizeof forms / sizeof forms[0];

// How a form takes an option: not at all, in brackets (it may be given), or bare (it must be).
enum Taking { not_taken, may_take, must_take };

// How the form takes the option, by the option as a whole word of its synopsis.
Taking taking(const Form& form, const char* option) {
    std::size_t n = std::strlen(option);
    for (const char* p = form.synopsis; (p = std::strstr(p, option)) != nullptr; p += n) {
        char before = p == form.synopsis ? ' ' : p[-1];
        if ((before == ' ' || before == '[') && (p[n] == ' ' || p[n] == '\0')) {
            return before == '[' ? may_take : must_take;
        }
    }
    return not_taken;
}

// Whether the form takes any option with a value.
bool takes_a_value(const Form& form) {
    for (const ValueOption& entry : value_options) {
        if (taking(form, entry.option) != not_taken) return true;
    }
    return false;
}

// Whether the form takes an option of that kind.
bool takes_kind(const Form& form, Kind kind) {
    for (const ValueOption& entry : value_options) {
        if (entry.kind == kind && taking(form, entry.option) != not_taken) return true;
    }
    return false;
}

// What the form's refusals say it takes: its numbers, no numbers beside its options, or no
// arguments at all.
const char* takes_text(const Form& form) {
    if (*form.numbers) return form.numbers;
    return takes_a_value(form) ? "no numbers" : "no arguments";
}

// The fewest and the most numbers the form takes: a word of its numbers each, the bracketed ones
// left out for the fewest.
void count_numbers(const Form& form, int& fewest, int& most) {
    fewest = most = 0;
    for (const char* p = form.numbers; *p; ++p) {
        bool starts = p == form.numbers || p[-1] == ' ';
        if (!starts || *p == ' ') continue;
        ++most;
        if (*p != '[') ++fewest;
    }
}

// The first form of that option, or nullptr; the help is also the platform's way of asking.
const Form* find_form(const char* option) {
    if (console_is_help_switch(option)) option = "--help";
    for (const Form& form : forms) {
        if (std::strcmp(form.option, option) == 0) return &form;
    }
    return nullptr;
}

// --- The help's synopsis ---

// Each line of the synopsis starts so; one that would pass the 79th column goes on under the
// first word after "tavrel".
const char line_start[] = "       tavrel";
constexpr int indent = sizeof line_start;
constexpr int line_width = 79;

// Writes an item of the synopsis after a space, or on a new line where it does not fit, moving
// the column on.
void put_item(int& column, const char* item, int length) {
    if (column + 1 + length > line_width) {
        std::printf("\n%*s", indent, "");
        column = indent;
    } else {
        std::putchar(' ');
        ++column;
    }
    std::fwrite(item, 1, static_cast<std::size_t>(length), stdout);
    column += length;
}

// Writes the items of a text: words, a bracketed group of them as one.
void put_items(int& column, const char* text) {
    while (*text) {
        int length = 0;
        int depth = 0;
        while (text[length] && (depth > 0 || text[length] != ' ')) {
            if (text[length] == '[') ++depth;
            if (text[length] == ']') --depth;
            ++length;
        }
        if (length > 0) put_item(column, text, length);
        text += length;
        if (*text == ' ') ++text;
    }
}

// The usage's synopsis: the dialogue, the three numbers, and a line for each row, or for rows
// that share one.
void show_synopsis() {
    std::fputs("Usage: tavrel\n", stdout);
    std::printf("%s CURRENT_DPI CURRENT_SENSITIVITY NEW_DPI\n", line_start);
    int column = 0;
    for (std::size_t i = 0; i < form_count; ++i) {
        const Form& form = forms[i];
        if (form.same_line) {
            put_items(column, "|");
            put_items(column, form.option);
        } else {
            std::fputs(line_start, stdout);
            column = indent - 1;
            put_items(column, form.synopsis);
        }
        if (i + 1 == form_count || !forms[i + 1].same_line) {
            put_items(column, form.numbers);
            std::putchar('\n');
        }
    }
}

// --help: the synopsis from the rows, then the rest of the help.
bool write_help(const Values&) {
    show_synopsis();
    std::fputs(about, stdout);
    return true;
}

// --- Reading the options ---

// The options of one command line, each value at its option's entry (nullptr when not given),
// and the arguments after them: its numbers.
struct Options {
    const Form* form;                // the form they pick
    const char* picked;              // the option that picked it, as given (-h for the help)
    bool by_value;                   // whether that option is one with a value (--to)
    const char* value[value_count];  // each option's value as given; nullptr where not given
    char** numbers;                  // the arguments after the options
    int count;                       // how many there are
};

// Takes the option that picks the form: only one of them.
bool take_form(const char* option, const Form* form, Options& options) {
    if (options.picked && std::strcmp(options.picked, option) == 0) return refuse_twice(option);
    if (options.picked) return refuse_together(options.picked, option);
    options.form = form;
    options.picked = option;
    return true;
}

// The form an option with a value picks as it is read, an answer like those of the options
// without one: the one row that has it as its option (--zoom); nullptr where no row has, or
// where several do and the other options given choose among them (--to).
const Form* own_form(const char* option) {
    const Form* found = nullptr;
    for (const Form& form : forms) {
        if (std::strcmp(form.option, option) != 0) continue;
        if (found) return nullptr;
        found = &form;
    }
    return found;
}

// Takes the value of an option that has one: given once, followed by its value, or with it after
// an '=' (attached), where the value is whatever follows, as getopt_long takes it; and the form
// it picks as it is read.
bool take_value(int x, const char* value, bool attached, Options& options) {
    const char* option = value_options[x].option;
    if (options.value[x]) return refuse_twice(option);
    if (!attached && (!value || is_option(value))) {
        return refuse_needs(option, value_options[x].wants);
    }
    options.value[x] = value;
    const Form* form = own_form(option);
    if (!form) return true;
    options.by_value = true;
    return take_form(option, form, options);
}

// The entry of the option with a value whose name is the argument's first length characters;
// value_count where none.
int value_option(const char* arg, std::size_t length) {
    for (int x = 0; x < value_count; ++x) {
        const char* option = value_options[x].option;
        if (std::strlen(option) == length && std::strncmp(arg, option, length) == 0) return x;
    }
    return value_count;
}

// A long option with its value after an '=' (--game=cs2): one that takes a value takes it, one
// that takes none is refused as getopt_long refuses it.
bool take_attached(const char* arg, const char* equals, Options& options) {
    std::size_t length = static_cast<std::size_t>(equals - arg);
    int x = value_option(arg, length);
    if (x < value_count) return take_value(x, equals + 1, true, options);
    char option[32];
    if (length < sizeof option) {
        std::memcpy(option, arg, length);
        option[length] = '\0';
        if (find_form(option)) return refuse("option '%s' takes no value", option);
    }
    return refuse_unknown(arg);
}

// Takes one option, and the value after it where it takes one, counting the arguments it used.
bool take_option(const char* option, const char* value, Options& options, int& used) {
    used = 1;
    const char* equals = std::strncmp(option, "--", 2) == 0 ? std::strchr(option, '=') : nullptr;
    if (equals) return take_attached(option, equals, options);
    int x = value_option(option, std::strlen(option));
    if (x < value_count) {
        used = 2;
        return take_value(x, value, false, options);
    }
    const Form* form = find_form(option);
    if (!form) return refuse_unknown(option);
    return take_form(option, form, options);
}

// Reads the options, up to the first argument that is not one; the numbers are the rest, with
// no option among them.
bool read_options(int argc, char** argv, Options& options) {
    int i = 1;
    while (i < argc && is_option(argv[i])) {
        int used = 0;
        if (!take_option(argv[i], i + 1 < argc ? argv[i + 1] : nullptr, options, used)) {
            return false;
        }
        i += used;
    }
    options.numbers = argv + i;
    options.count = argc - i;
    for (; i < argc; ++i) {
        if (is_option(argv[i])) {
            return refuse("'%s' comes after the numbers; options come first", argv[i]);
        }
    }
    return true;
}

// --- What an option needs, from the forms ---

// Joins the names as a list: "a", "a or b", "a, b or c", with the word given before the last.
const char* joined(const char* const* names, std::size_t count, const char* last) {
    static char text[256];
    text[0] = '\0';
    for (std::size_t i = 0; i < count; ++i) {
        const char* between = i == 0 ? "" : i + 1 == count ? last : ", ";
        std::size_t length = std::strlen(text);
        std::snprintf(text + length, sizeof text - length, "%s%s", between, names[i]);
    }
    return text;
}

// Whether the name is among the first count of the names.
bool listed(const char* const* names, std::size_t count, const char* name) {
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(names[i], name) == 0) return true;
    }
    return false;
}

// Whether the form takes the option and, where every_other, every other option given but the
// one that picked a form.
bool fits(const Form& form, int x, const Options& options, bool every_other) {
    if (taking(form, value_options[x].option) == not_taken) return false;
    for (int y = 0; every_other && y < value_count; ++y) {
        const char* option = value_options[y].option;
        bool picked = options.picked && std::strcmp(option, options.picked) == 0;
        if (y != x && options.value[y] && !picked && taking(form, option) == not_taken) {
            return false;
        }
    }
    return true;
}

// What an option needs where no form given takes it: the options that pick the forms that take
// it and every other option given, each once, in the order of the table ("--to, --hfov, --vfov
// or --zoom"); where none takes them all, those of every form that takes the option.
bool refuse_pickers(int x, const Options& options) {
    const char* names[form_count];
    std::size_t count = 0;
    for (int pass = 0; pass < 2 && count == 0; ++pass) {
        for (const Form& form : forms) {
            if (!fits(form, x, options, pass == 0) || listed(names, count, form.option) ||
                std::strcmp(form.option, value_options[x].option) == 0) {
                continue;
            }
            names[count++] = form.option;
        }
    }
    return refuse_needs(value_options[x].option, joined(names, count, " or "));
}

// What an option needs in the form picked: the options of its kind the form must have and that
// were not given ("--fov and --to-fov").
bool refuse_missing(int x, const Options& options) {
    const char* names[value_count];
    std::size_t count = 0;
    for (const ValueOption& entry : value_options) {
        bool missing = !options.value[&entry - value_options] &&
                       taking(*options.form, entry.option) == must_take;
        if (missing && entry.kind == value_options[x].kind) names[count++] = entry.option;
    }
    return refuse_needs(value_options[x].option, joined(names, count, " and "));
}

// --- Checking them against the form ---

// The first form of an option with a value that takes every option given: the form it picks.
const Form* form_of(const ValueOption& entry, const Options& options) {
    const Form* first = nullptr;
    for (const Form& form : forms) {
        if (std::strcmp(form.option, entry.option) != 0) continue;
        if (!first) first = &form;
        bool takes_all = true;
        for (int x = 0; x < value_count; ++x) {
            if (options.value[x] && taking(form, value_options[x].option) == not_taken) {
                takes_all = false;
            }
        }
        if (takes_all) return &form;
    }
    return first;
}

// Of the options for which a fault holds, the one named first: of a field of view before of a
// game, else in the order of the entries; value_count where none.
int first_fault(const Options& options, bool (*fault)(const Options& options, int x)) {
    int first = value_count;
    for (int x = 0; x < value_count; ++x) {
        if (!fault(options, x)) continue;
        if (first == value_count || value_options[x].kind < value_options[first].kind) first = x;
    }
    return first;
}

// Whether the option was given.
bool given(const Options& options, int x) {
    return options.value[x] != nullptr;
}

// Whether it was given to a form that does not take it.
bool not_taken_by_form(const Options& options, int x) {
    return options.value[x] && taking(*options.form, value_options[x].option) == not_taken;
}

// Whether it is missing from a form that must have it.
bool missing_from_form(const Options& options, int x) {
    return !options.value[x] && taking(*options.form, value_options[x].option) == must_take;
}

// The first option of that kind that was given, in the order of the entries; value_count where
// none.
int first_given(const Options& options, Kind kind) {
    for (int x = 0; x < value_count; ++x) {
        if (options.value[x] && value_options[x].kind == kind) return x;
    }
    return value_count;
}

// The form the options name: the one their option picked, or the one an option with a value
// picks (--to); where there is none, what the first option given needs.
bool pick_form(Options& options) {
    for (int x = 0; x < value_count; ++x) {
        const ValueOption& entry = value_options[x];
        if (!options.value[x] || !find_form(entry.option) || options.picked == entry.option) {
            continue;
        }
        if (options.form) return refuse_together(options.picked, entry.option);
        options.form = form_of(entry, options);
        options.picked = entry.option;
        options.by_value = true;
    }
    if (options.form) return true;
    return refuse_pickers(first_fault(options, given), options);
}

// An option given to a form that does not take it: what it needs, where the form takes others
// of its kind (--to-fov with --hfov), else that the two do not go together.
bool check_not_taken(const Options& options) {
    int x = first_fault(options, not_taken_by_form);
    if (x == value_count) return true;
    if (takes_kind(*options.form, value_options[x].kind)) return refuse_pickers(x, options);
    return refuse_together(value_options[x].option, options.picked);
}

// An option the form must have and was not given: that the form's option needs it; or, where an
// option with a value picked the form (--to), that the first option given of the same kind needs
// those of its kind the form must have.
bool check_missing(const Options& options) {
    int x = first_fault(options, missing_from_form);
    if (x == value_count) return true;
    int by = options.by_value ? first_given(options, value_options[x].kind) : value_count;
    if (by == value_count) return refuse_needs(options.picked, value_options[x].option);
    return refuse_missing(by, options);
}

// The numbers: from the fewest to the most the form takes.
bool check_numbers(const Options& options) {
    int fewest = 0;
    int most = 0;
    count_numbers(*options.form, fewest, most);
    if (options.count > most) {
        return refuse("unexpected argument '%s'; %s takes %s", options.numbers[most],
                      options.picked, takes_text(*options.form));
    }
    if (options.count < fewest) {
        return refuse("too few numbers; %s takes %s", options.picked, takes_text(*options.form));
    }
    return true;
}

// --- The values ---

// Reads the values of the options given, in the order of the entries, then the numbers, each as
// what it is, and names the game whose setting the answer is; false at the first that is refused.
bool read_values(const Options& options, Values& v) {
    v.fov_given = options.value[fov_option] != nullptr;
    for (int x = 0; x < value_count; ++x) {
        const char* text = options.value[x];
        if (text && !value_options[x].read(text, v)) return false;
    }
    const Form& form = *options.form;
    v.count = options.count;
    for (int k = 0; k < options.count; ++k) {
        const char* text = options.numbers[k];
        if (form.number[k] == Number::word) {
            v.word = text;
            continue;
        }
        bool read = form.number[k] == Number::setting ? read_setting(text, v.game, v.number[k])
                                                      : read_argument(text, v.number[k]);
        if (!read) return false;
        if (!check_number(text, v.number[k], form.number[k], v.game)) return false;
    }
    v.answer_game = form.answer == Answer::to_game ? v.to_game
                    : form.answer == Answer::game  ? v.game
                                                   : nullptr;
    return true;
}

// Whether the text reads as a number, with nothing said.
bool is_number(const char* text) {
    double value = 0;
    return number_fault(text, std::strlen(text), value) == nullptr;
}

}  // namespace

// A '-' followed by a digit or a point starts a number.
bool is_option(const char* arg) {
    if (console_is_help_switch(arg)) return true;
    return arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// Two names of the table's games, then DPI and SENS and perhaps NEW_DPI.
bool names_two_games(int argc, char** argv) {
    if (argc < 5 || argc > 6 || !find_game(argv[1]) || !find_game(argv[2])) return false;
    for (int i = 3; i < argc; ++i) {
        if (!is_number(argv[i])) return false;
    }
    return true;
}

// The form they mean, with the games by their ids and the numbers as typed.
int refuse_two_games(int argc, char** argv) {
    refuse("to carry a sensitivity between games: tavrel --game %s --to %s %s %s%s%s",
           find_game(argv[1])->name, find_game(argv[2])->name, argv[3], argv[4],
           argc == 6 ? " " : "", argc == 6 ? argv[5] : "");
    return 2;
}

// The options are read first, then the form they pick checks them and its numbers, and its
// entry answers from their values.
int run_options(int argc, char** argv) {
    Options options{};
    if (!read_options(argc, argv, options) || !pick_form(options) || !check_not_taken(options) ||
        !check_missing(options) || !check_numbers(options)) {
        return 2;
    }
    Values values{};
    if (!read_values(options, values) || !options.form->run(values)) return 2;
    return 0;
}
