// The console on Windows: the console API for the colour, the command interpreter for the pause.

#include <io.h>
#include <windows.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console.h"

// Dark cyan on black for the rest of the console's life, unless NO_COLOR is set and not empty;
// fails quietly when output is redirected.
void console_colour() {
    const char* no_colour = std::getenv("NO_COLOR");
    if (no_colour && *no_colour) return;
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), FOREGROUND_GREEN | FOREGROUND_BLUE);
}

// The command interpreter's own pause, at a console only: given a pipe or a file it would take
// the first byte of the input as its key press.
void console_pause() {
    DWORD mode = 0;
    if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) return;
    std::fflush(stdout);
    std::system("Pause");
}

// One read of whatever has arrived: a console hands over a line, a pipe what was written so far.
long console_read(char* buf, std::size_t size) {
    unsigned int count = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
    return _read(0, buf, count);
}

// As the programs of Windows itself take it.
bool console_is_help_switch(const char* arg) {
    return std::strcmp(arg, "/?") == 0;
}
