// Reading numbers typed at a prompt: the collection rules of a formatted read of a double,
// with the '.' as the only decimal separator and no locale, in memory that does not grow.
#pragma once

#include <cstddef>

// Buffered input: buf[pos, len) is read but not yet used, and buf[len] is '\0'; more comes from
// read(source, ...), which returns the number of bytes it stored, 0 at the end of input and < 0
// on an error.
struct Input {
    long (*read)(void* source, char* buf, std::size_t size);
    void* source;
    std::size_t pos;
    std::size_t len;
    bool ended;
    char buf[1 << 16];
};

// Starts reading from source through read, with nothing buffered yet; the one place an Input
// is set up, for the prompts and for each argument alike.
void start_input(Input& in, long (*read)(void* source, char* buf, std::size_t size), void* source);

// Skips whitespace and reads one number, leaving the first byte that does not fit unread; false
// when there is none, or when it is too large for a double, which leaves value infinite.
bool read_number(Input& in, double& value);

// Drops input up to and including the next line feed, or up to the end of input.
void discard_line(Input& in);

// Why a whole text that is a number too large for a double is refused; value is then infinite.
extern const char too_large[];

// The program's one input buffer: the prompts read standard input through it, and each text
// read whole as a number goes through it too. Zero-initialised, so that its 64 KiB take no room in
// the executable file.
extern Input input;

// Reads the length bytes of text, all of them, as one number by the prompts' rules into value,
// through input; what is wrong with them, in words that follow the quoted text ("is not a
// number", too_large...), or nullptr when they are one.
const char* number_fault(const char* text, std::size_t length, double& value);

// Writes the prompt and reads a number until one is given; false when input ends first. A number
// followed at once by a comma and a digit (1,5) is not taken, and standard error says why.
bool prompt_number(Input& in, const char* prompt, double& value);
