// The platform's side of the console: text colour, the pause and raw reads of standard input.
// Each platform has one implementation of these, chosen by the build.
#pragma once

#include <cstddef>

// What the consoles that write these themselves write: the one SGR sequence that replaces the
// whole attribute (reset, dark cyan, black background), and the pause's message. The Windows
// console sets an attribute instead, and its pause is cmd's own.
constexpr char console_colour_sequence[] = "\x1b[0;36;40m";
constexpr char console_pause_message[] = "Press any key to continue . . . ";

// Makes everything written to standard output from now on dark cyan on black, for good.
void console_colour();

// Waits for one key press with a message of its own, but only when standard input is a terminal.
void console_pause();

// Reads up to size bytes of standard input as they arrive: the count, 0 at its end, < 0 on error.
long console_read(char* buf, std::size_t size);

// Whether an argument asks for the help the platform's own way, besides --help: /? on Windows.
bool console_is_help_switch(const char* arg);
