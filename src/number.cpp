#include "number.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <system_error>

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

// Converts 0.digits times ten to the power scale, correctly rounded; false on overflow.
bool convert(const char* digits, int count, bool more_nonzero, long long scale, double& value) {
    char text[kept_digits + 32];
    char* p = text;
    *p++ = '0';
    *p++ = '.';
    std::memcpy(p, digits, static_cast<std::size_t>(count));
    p += count;
    if (more_nonzero) *p++ = '1';
    if (scale > 99999) scale = 99999;
    if (scale < -99999) scale = -99999;
    p += std::snprintf(p, 16, "e%lld", scale);
    double v = 0;
    if (std::from_chars(text, p, v).ec == std::errc::result_out_of_range) {
        if (scale > 0) return false;
        v = 0;
    }
    value = v;
    return true;
}

}  // namespace

// The value is 0.d1d2d3... times ten to the power scale, where d1 is the first non-zero digit:
// only the first kept_digits of the d's are stored, and past them only whether any is non-zero.
bool read_number(Input& in, double& value) {
    int c = skip_space(in);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = next(in);
    }

    char digits[kept_digits];
    int count = 0;
    bool more_nonzero = false;
    bool any_digit = false;
    bool point = false;
    long long scale = 0;
    // Leading zeros, and digits past the kept ones, only move the point or set the sticky flag:
    // they are passed a buffered run at a time.
    for (;;) {
        if (c == '0' && count == 0) {
            any_digit = true;
            std::size_t zeros = pass_run(in, "0");
            if (point) scale -= static_cast<long long>(zeros);
            c = peek(in);
        } else if (is_digit(c) && count == kept_digits) {
            const char* run = in.buf + in.pos;
            std::size_t n = pass_run(in, "0123456789");
            if (std::strspn(run, "0") < n) more_nonzero = true;
            if (!point) scale += static_cast<long long>(n);
            c = peek(in);
        } else if (is_digit(c)) {
            any_digit = true;
            digits[count++] = static_cast<char>(c);
            if (!point) ++scale;
            c = next(in);
        } else if (c == '.' && !point) {
            point = true;
            c = next(in);
        } else {
            break;
        }
    }
    if (!any_digit) return false;

    if (c == 'e' || c == 'E') {
        c = next(in);
        bool exponent_negative = false;
        if (c == '+' || c == '-') {
            exponent_negative = c == '-';
            c = next(in);
        }
        if (!is_digit(c)) return false;
        long long exponent = 0;
        while (is_digit(c)) {
            if (exponent < exponent_limit) {
                exponent = exponent * 10 + (c - '0');
                c = next(in);
            } else {
                pass_run(in, "0123456789");
                c = peek(in);
            }
        }
        scale += exponent_negative ? -exponent : exponent;
    }

    double v = 0;
    if (count > 0 && !convert(digits, count, more_nonzero, scale, v)) return false;
    value = negative ? -v : v;
    return true;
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

// Each attempt writes the prompt and reads to the end of a line; a repeated prompt is the only
// sign of a line that held no number. Once the input has ended no attempt can succeed.
bool prompt_number(Input& in, const char* prompt, double& value) {
    for (;;) {
        std::fputs(prompt, stdout);
        std::fflush(stdout);
        bool ok = read_number(in, value);
        discard_line(in);
        if (ok) return true;
        if (in.ended) return false;
    }
}
