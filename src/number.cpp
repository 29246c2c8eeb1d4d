#include "number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "refusal.h"

#ifdef TAVREL_HAVE_FROM_CHARS_DOUBLE
#include <charconv>
#include <system_error>
#endif

namespace {

// Significant digits kept from a number: more than the 768 that can decide a rounding to double.
// Past them only whether a non-zero digit follows matters.
constexpr int kept_digits = 800;

// An exponent is counted no further than this: far past any that leaves a double finite or
// non-zero, yet far from overflowing when the position of the decimal point is added.
constexpr long long exponent_limit = 1000000000000LL;

// Refills an empty buffer, keeping its last byte for a '\0' after the input, where scans with the
// C library's string functions stop; false once the input has ended, remembered for good.
bool fill(Input& in) {
    if (in.ended) return false;
    long n = in.read(in.source, in.buf, sizeof in.buf - 1);
    if (n <= 0) {
        in.ended = true;
        return false;
    }
    in.pos = 0;
    in.len = static_cast<std::size_t>(n);
    in.buf[in.len] = '\0';
    return true;
}

// The next unread byte, or -1 at the end of input.
int peek(Input& in) {
    if (in.pos == in.len && !fill(in)) return -1;
    return static_cast<unsigned char>(in.buf[in.pos]);
}

// Uses up the byte that peek returned and returns the one after it.
int next(Input& in) {
    ++in.pos;
    return peek(in);
}

// True for the decimal digits of the C locale, whatever the user's locale.
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}

// Skips whitespace with strspn, which the C library scans many bytes at a time; the byte that
// fill stores past the end of the buffered input stops it there. Returns the first other byte,
// or -1 at the end of input.
int skip_space(Input& in) {
    for (;;) {
        if (in.pos == in.len && !fill(in)) return -1;
        in.pos += std::strspn(in.buf + in.pos, " \t\n\v\f\r");
        if (in.pos < in.len) return static_cast<unsigned char>(in.buf[in.pos]);
    }
}

// Uses up the run of bytes from set at the start of the buffered input and returns its length;
// the run may go on after the next refill.
std::size_t pass_run(Input& in, const char* set) {
    std::size_t n = std::strspn(in.buf + in.pos, set);
    in.pos += n;
    return n;
}

// A number's digits as read so far: 0.d1d2d3... times ten to the power scale, where d1 is the
// first non-zero digit. Only the first kept_digits of the d's are stored, and past them only
// whether any is non-zero.
struct Digits {
    char kept[kept_digits];
    int count = 0;
    bool more_nonzero = false;
    bool any = false;
    long long scale = 0;
};

// Uses up a '+' or a '-' at c, moving c on; true for a '-'.
bool read_sign(Input& in, int& c) {
    if (c != '+' && c != '-') return false;
    bool negative = c == '-';
    c = next(in);
    return negative;
}

// Leading zeros only move the point when they follow it; passed a buffered run at a time.
int pass_leading_zeros(Input& in, bool point, Digits& d) {
    std::size_t zeros = pass_run(in, "0");
    if (point) d.scale -= static_cast<long long>(zeros);
    return peek(in);
}

// Digits past the kept ones only move the point or set the sticky non-zero flag; passed a
// buffered run at a time.
int pass_extra_digits(Input& in, bool point, Digits& d) {
    const char* run = in.buf + in.pos;
    std::size_t n = pass_run(in, "0123456789");
    if (std::strspn(run, "0") < n) d.more_nonzero = true;
    if (!point) d.scale += static_cast<long long>(n);
    return peek(in);
}

// Stores one significant digit, c.
int keep_digit(Input& in, int c, bool point, Digits& d) {
    d.kept[d.count++] = static_cast<char>(c);
    if (!point) ++d.scale;
    return next(in);
}

// Reads digits with at most one point among them, starting at c; returns the byte after them.
int read_digits(Input& in, int c, Digits& d) {
    bool point = false;
    for (;;) {
        if (is_digit(c)) {
            d.any = true;
            if (c == '0' && d.count == 0) {
                c = pass_leading_zeros(in, point, d);
            } else if (d.count == kept_digits) {
                c = pass_extra_digits(in, point, d);
            } else {
                c = keep_digit(in, c, point, d);
            }
        } else if (c == '.' && !point) {
            point = true;
            c = next(in);
        } else {
            return c;
        }
    }
}

// Reads the exponent after the 'e' or 'E' at the reading position: a sign and at least one digit,
// counted no further than exponent_limit; false when no digit comes.
bool read_exponent(Input& in, long long& exponent) {
    int c = next(in);
    bool negative = read_sign(in, c);
    if (!is_digit(c)) return false;
    long long e = 0;
    while (is_digit(c) && e < exponent_limit) {
        e = e * 10 + (c - '0');
        c = next(in);
    }
    while (is_digit(c)) {
        pass_run(in, "0123456789");
        c = peek(in);
    }
    exponent = negative ? -e : e;
    return true;
}

// Writes the digits as the text "0.<kept digits>[1]e<scale>" with its '\0', a '1' standing for
// the non-zero digits left out, the scale kept to where it still decides the value; returns its
// end.
char* write_text(const Digits& d, long long scale, char* text) {
    char* p = text;
    *p++ = '0';
    *p++ = '.';
    std::memcpy(p, d.kept, static_cast<std::size_t>(d.count));
    p += d.count;
    if (d.more_nonzero) *p++ = '1';
    if (scale > 99999) scale = 99999;
    if (scale < -99999) scale = -99999;
    return p + std::snprintf(p, 16, "e%lld", scale);
}

#ifdef TAVREL_HAVE_FROM_CHARS_DOUBLE
// Converts the text with from_chars, correctly rounded; false on overflow. An underflow is out of
// range as well, told apart by the scale, and gives 0.
bool convert_text(const char* text, const char* end, long long scale, double& value) {
    double v = 0;
    if (std::from_chars(text, end, v).ec == std::errc::result_out_of_range) {
        if (scale > 0) return false;
        v = 0;
    }
    value = v;
    return true;
}
#else
// Converts the text with strtod, correctly rounded: in the C locale, as the program never calls
// setlocale. ERANGE comes with subnormal results too, so only an infinite result is an overflow.
bool convert_text(const char* text, const char*, long long, double& value) {
    double v = std::strtod(text, nullptr);
    if (v == HUGE_VAL) return false;
    value = v;
    return true;
}
#endif

// Converts the digits times ten to the power exponent, correctly rounded; false on overflow.
bool convert(const Digits& d, long long exponent, double& value) {
    char text[kept_digits + 32];
    long long scale = d.scale + exponent;
    char* end = write_text(d, scale, text);
    return convert_text(text, end, scale, value);
}

// Why a number followed by a comma and a digit is refused.
const char comma_reason[] =
    "a comma in the number: the decimal separator is '.', and numbers have no grouping";

// Whether the number just read is followed at once by a comma and a digit, as in 1,5 or 1,600:
// a decimal comma or digit grouping, either way not the number meant. Uses up the comma, which
// the rest of the line goes with anyway.
bool comma_and_digit(Input& in) {
    return peek(in) == ',' && is_digit(next(in));
}

// Text in memory as an Input's source: the bytes not handed over yet.
struct Text {
    const char* rest;
    std::size_t left;
};

// Hands over as much of the text as fits.
long read_text(void* source, char* buf, std::size_t size) {
    Text& text = *static_cast<Text*>(source);
    std::size_t n = text.left < size ? text.left : size;
    std::memcpy(buf, text.rest, n);
    text.rest += n;
    text.left -= n;
    return static_cast<long>(n);
}

}  // namespace

void start_input(Input& in, long (*read)(void* source, char* buf, std::size_t size), void* source) {
    in.read = read;
    in.source = source;
    in.pos = in.len = 0;
    in.ended = false;
}

// Reads the sign, the digits and point, the exponent, and converts what they give.
bool read_number(Input& in, double& value) {
    // The sign, after any whitespace.
    int c = skip_space(in);
    bool negative = read_sign(in, c);
    // The digits and point: a number has at least one digit.
    Digits d;
    c = read_digits(in, c, d);
    if (!d.any) return false;
    // The exponent, where an 'e' follows: it has at least one digit.
    long long exponent = 0;
    if ((c == 'e' || c == 'E') && !read_exponent(in, exponent)) return false;
    // The conversion, which only a number of zeros does without; too large, it gives infinity.
    double v = 0;
    bool finite = d.count == 0 || convert(d, exponent, v);
    if (!finite) v = HUGE_VAL;
    value = negative ? -v : v;
    return finite;
}

// Looks for the line feed with memchr, a buffer at a time, however long the line is.
void discard_line(Input& in) {
    for (;;) {
        if (in.pos == in.len && !fill(in)) return;
        const void* lf = std::memchr(in.buf + in.pos, '\n', in.len - in.pos);
        if (lf) {
            in.pos = static_cast<std::size_t>(static_cast<const char*>(lf) - in.buf) + 1;
            return;
        }
        in.pos = in.len;
    }
}

Input input;

const char too_large[] = "is too large";

// A text must be the number and nothing else. Any comma right after the number is named, where
// a prompt names only a comma and a digit: a prompt ignores what follows the number ("1, 5" is
// 1), so only a comma that makes a different number is worth a message there, while a text with
// anything after its number is refused anyway and a comma is then the likely reason.
const char* number_fault(const char* text, std::size_t length, double& value) {
    Text source = {text, length};
    start_input(input, read_text, &source);
    bool read = read_number(input, value);
    bool whole = input.pos == input.len && source.left == 0;
    if (read && whole) return nullptr;
    if (!whole && input.buf[input.pos] == ',')
        return "is not a number; the decimal separator is '.'";
    if (whole && std::isinf(value)) return too_large;
    return "is not a number";
}

// Each attempt writes the prompt and reads to the end of a line; a repeated prompt is the only
// sign of a line that held no number, but for a comma followed by a digit, which standard error
// explains. Once the input has ended no attempt can succeed.
bool prompt_number(Input& in, const char* prompt, double& value) {
    for (;;) {
        std::fputs(prompt, stdout);
        std::fflush(stdout);
        bool ok = read_number(in, value);
        if (ok && comma_and_digit(in)) {
            complain(comma_reason);
            ok = false;
        }
        discard_line(in);
        if (ok) return true;
        if (in.ended) return false;
    }
}
