// Values as a binary fraction and a power of two, for sums whose steps would leave the range of
// a double while their answer is within it: the powers of two are added apart and put back once,
// at the end. Each value also carries what its steps' roundings left out, so that an answer at
// the top of the range is rounded once, from nearly the exact sum, to the largest double or to
// inf as IEEE rounds it.
#pragma once

#include <cmath>

// A value as fraction × 2^exponent, the fraction 0 or at least 0.5 and below 1 in size, and
// (fraction + error) × 2^exponent the value its steps would give with no rounding.
struct Scaled {
    double fraction;
    int exponent;
    double error;
};

// Splits a value into its fraction and power of two; both are exact.
inline Scaled scaled(double value) {
    int exponent = 0;
    double fraction = std::frexp(value, &exponent);
    return {fraction, exponent, 0};
}

// A product of fractions of a few values stays far inside the range of a double, and rounds
// to the same bits as the product of the values wherever that one is a normal double: a power
// of two changes no rounding there. The product's own rounding is exact by fma.
inline Scaled times(Scaled a, Scaled b) {
    double product = a.fraction * b.fraction;
    double error =
        std::fma(a.fraction, b.fraction, -product) + a.fraction * b.error + a.error * b.fraction;
    return {product, a.exponent + b.exponent, error};
}

// The same for a quotient; 0 and its sign, and the fraction's division by 0, come out as the
// plain quotient's. The remainder of the quotient's rounding is exact by fma.
inline Scaled over(Scaled a, Scaled b) {
    double quotient = a.fraction / b.fraction;
    double remainder = std::fma(-quotient, b.fraction, a.fraction);
    double error = (remainder + a.error - quotient * b.error) / b.fraction;
    return {quotient, a.exponent - b.exponent, error};
}

// The sum of two values, the smaller's fraction brought to the larger's power of two; the
// rounding of the fractions' sum is kept exactly (two-sum) and the errors added into the
// fraction, so that a difference of nearly equal values keeps the digits its operands carried.
inline Scaled plus(Scaled a, Scaled b) {
    if (b.fraction == 0) return a;
    if (a.fraction == 0) return b;
    if (a.exponent < b.exponent) return plus(b, a);
    double addend = std::ldexp(b.fraction, b.exponent - a.exponent);
    double sum = a.fraction + addend;
    double taken = sum - a.fraction;
    double lost = (a.fraction - (sum - taken)) + (addend - taken);
    double error = lost + a.error + std::ldexp(b.error, b.exponent - a.exponent);
    double total = sum + error;
    error -= total - sum;
    int shift = 0;
    double fraction = std::frexp(total, &shift);
    return {fraction, a.exponent + shift, std::ldexp(error, -shift)};
}

// Within the few roundings of a sum's steps of 2^1024, where an answer becomes inf.
constexpr double near_the_top = 0x1.fffffffffffep1023;  // 2^1024 × (1 - 2^-48)

// The value with its power of two put back: inf or 0 only where the answer itself is beyond a
// double. Near the top, the fraction with its error is rounded once, so that the answer is inf
// exactly where the unrounded one rounds to inf.
inline double value(Scaled a) {
    double plain = std::ldexp(a.fraction, a.exponent);
    if (!std::isfinite(a.fraction) || !(std::fabs(plain) >= near_the_top)) return plain;
    return std::ldexp(a.fraction + a.error, a.exponent);
}

// base^power: a whole power from 1 to 8 by its products, each rounding kept; else by pow.
inline Scaled raised(Scaled base, double power) {
    int whole = static_cast<int>(power);
    if (whole != power || whole < 1 || whole > 8) return scaled(std::pow(value(base), power));
    Scaled result = base;
    for (int i = 1; i < whole; i++) result = times(result, base);
    return result;
}

// The power-th root of a value above 0, power a whole number from 1 to 8 (or else taken by
// pow): the root of the fraction brought to a power of two that power divides, then one Newton
// step from the exact remainder, value - root^power, so that the root keeps the digits of a
// difference taken after it.
inline Scaled root(Scaled a, double power) {
    int whole = static_cast<int>(power);
    if (power == 1 || !(a.fraction > 0)) return a;
    if (whole != power || whole < 1 || whole > 8)
        return scaled(std::pow(std::ldexp(a.fraction, a.exponent), 1 / power));
    int rest = a.exponent % whole;
    if (rest < 0) rest += whole;
    Scaled own = {a.fraction, rest, a.error};
    double guess = std::pow(std::ldexp(a.fraction, rest), 1 / power);
    Scaled power_of_guess = raised(scaled(guess), power);
    Scaled remainder =
        plus(own, {-power_of_guess.fraction, power_of_guess.exponent, -power_of_guess.error});
    double slope = power * std::pow(guess, power - 1);
    double step = std::ldexp(remainder.fraction + remainder.error, remainder.exponent) / slope;
    Scaled result = plus(scaled(guess), scaled(step));
    result.exponent += (a.exponent - rest) / whole;
    return result;
}
