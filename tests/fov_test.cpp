// The sums of fields of view over the whole range of a double: a number, never NaN, from any
// values above 0, and degrees on the screen from 0 to 180. Values are drawn at random exponents,
// from a fixed seed, far more of them than whole runs could try. Then the edges, each against
// sums of the test's own: FOVs near 180, answers at the top of the range, the aspects and the
// smallest matches.

#include "fov.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace {

// --- The whole range ---

constexpr int draws = 200000;

// A value of random digits at a random power of ten from 1e-320 to 1e308.
double any_value(std::mt19937_64& random) {
    double digits = 1 + static_cast<double>(random() % 9000000) / 1000000;
    double value = digits * std::pow(10.0, static_cast<int>(random() % 629) - 321);
    return std::isfinite(value) ? value : 1e308;
}

// A FOV of any degrees above 0 and below 180, in any of the three measures.
Fov any_fov(std::mt19937_64& random) {
    double degrees = any_value(random);
    if (degrees >= 180) degrees = 180 * std::ldexp(static_cast<double>(random() % 1000 + 1), -10);
    const char kinds[] = {'h', 'v', 'a'};
    return {degrees,
            {kinds[random() % 3], any_value(random), any_value(random), random() % 2 == 0},
            false};
}

TEST(FieldsOfView, OnTheScreenAreDegreesFromZeroTo180) {
    std::mt19937_64 random(2026122010);
    for (int i = 0; i < draws; ++i) {
        Fov fov = any_fov(random);
        double width = any_value(random);
        double height = any_value(random);
        double across = horizontal_fov(fov, width, height);
        double down = vertical_fov(fov, width, height);
        ASSERT_TRUE(across >= 0 && across <= 180 && down >= 0 && down <= 180)
            << fov.degrees << fov.measure.kind << " " << width << ":" << height;
    }
}

TEST(FieldsOfView, TheMatchIsANumberForValuesAboveZero) {
    std::mt19937_64 random(2026122011);
    for (int i = 0; i < draws; ++i) {
        double v[7];
        for (double& x : v) x = any_value(random);
        Fov fov = any_fov(random);
        Fov new_fov = any_fov(random);
        double match = random() % 4 == 0 ? 0 : std::fmod(v[5], 100);
        double answer =
            sensitivity_at_fov(v[0], v[1], v[2], fov, v[3], v[4], new_fov, match, v[5], v[6]);
        ASSERT_FALSE(std::isnan(answer)) << fov.degrees << " " << new_fov.degrees << " " << match;
    }
}

TEST(FieldsOfView, TheSameFovKeepsTheFullTurnAtAnyMatch) {
    std::mt19937_64 random(2026122012);
    for (int i = 0; i < draws / 10; ++i) {
        Fov fov = any_fov(random);
        double match = std::fmod(any_value(random), 100);
        double answer = sensitivity_at_fov(800, 2, 0.022, fov, 800, 0.07, fov, match, 16, 9);
        ASSERT_NEAR(answer, 2 * 0.022 / 0.07, 1e-12) << fov.degrees << " " << match;
    }
}

// --- Near 180° ---

const double pi = std::acos(-1.0);

// The three FOVs near 180 of the rows: 180 less 1e-6, less 1e-10, and the largest double below 180.
const double near_180[] = {180 - 1e-6, 180 - 1e-10, std::nextafter(180.0, 0.0)};

// tan(DEG/2) = cot(z), z = (180 - DEG)/2 in radians, from its series 1/z - z/3 - z³/45: the next
// term, 2z⁵/945, is far below a double's precision at these z.
double tan_half_near_180(double degrees) {
    double z = (180 - degrees) * pi / 360;
    return 1 / z - z / 3 - z * z * z / 45;
}

// 2 · atan t in degrees.
double degrees_of(double t) {
    return 360 / pi * std::atan(t);
}

const Fov to_90 = {90, {'h', 0, 0, false}, false};

TEST(FieldsOfView, Near180TheSumsKeepEveryDigitOfTheTangent) {
    for (double degrees : near_180) {
        SCOPED_TRACE(degrees);
        const Fov across = {degrees, {'h', 0, 0, false}, false};
        const Fov down = {degrees, {'v', 0, 0, false}, false};
        double t = tan_half_near_180(degrees);
        // From a FOV near 180 to 90h, at the 0 % limit: the ratio of the tangents, tan 45° ÷ t.
        double limit = sensitivity_at_fov(800, 1, 0.022, across, 800, 0.022, to_90, 0, 16, 9);
        EXPECT_NEAR(limit, 1 / t, 1e-13 / t);
        double from_down = sensitivity_at_fov(800, 1, 0.022, down, 800, 0.022, to_90, 0, 16, 9);
        EXPECT_NEAR(from_down, 9 / (16 * t), 1e-13 / t);
        // Back to 90h: the ratio the other way.
        double back = sensitivity_at_fov(800, 1, 0.022, to_90, 800, 0.022, across, 0, 16, 9);
        EXPECT_NEAR(back, t, 1e-13 * t);
    }
}

TEST(FieldsOfView, Near180TheDegreesOnTheScreenKeepEveryDigitOfTheTangent) {
    for (double degrees : near_180) {
        SCOPED_TRACE(degrees);
        const Fov across = {degrees, {'h', 0, 0, false}, false};
        const Fov down = {degrees, {'v', 0, 0, false}, false};
        double t = tan_half_near_180(degrees);
        // A screen as wide as the tangent, or as tall, brings the other side's FOV down to about
        // 90°, where each digit of the tangent shows.
        double wide = std::round(t);
        EXPECT_NEAR(vertical_fov(across, wide, 1), degrees_of(t / wide), 1e-11);
        EXPECT_NEAR(horizontal_fov(down, 1, wide), degrees_of(t / wide), 1e-11);
        // The same screen's own FOV, back from the tangent, is the degrees given.
        EXPECT_EQ(horizontal_fov(across, 16, 9), degrees);
        EXPECT_EQ(vertical_fov(down, 16, 9), degrees);
    }
}

// --- The top of the range ---

TEST(FieldsOfView, TheMatchAtTheTopIsTheLargestDoubleOrInfAsTheAnswerRounds) {
    const double inf = std::numeric_limits<double>::infinity();
    const Fov fov = {103, {'h', 16, 9, false}, false};
    // (2^27 + 1) × 2^486 over a new DPI of 2, times (2^27 - 1) × 2^485: 2^1024 - 2^970, halfway
    // between the largest double and 2^1024, which IEEE rounds to even, to inf.
    const double dpi = std::ldexp(134217729, 486);
    const double sensitivity = std::ldexp(134217727, 485);
    EXPECT_EQ(sensitivity_at_fov(800, DBL_MAX, 0.022, fov, 800, 0.022, fov, 0, 16, 9), DBL_MAX);
    EXPECT_EQ(sensitivity_at_fov(800, DBL_MAX, 0.022, fov, 800, 0.022, fov, 50, 16, 9), DBL_MAX);
    EXPECT_EQ(sensitivity_at_fov(dpi, sensitivity, 0.022, fov, 2, 0.022, fov, 0, 16, 9), inf);
    EXPECT_EQ(sensitivity_at_fov(dpi, sensitivity, 0.022, fov, 2, 0.022, fov, 50, 16, 9), inf);
}

// --- Aspects and the match ---

// Whether the text reads as an aspect of those sides, or is refused when taken is false.
bool reads_as(const char* text, bool taken, double width, double height) {
    double w = 0;
    double h = 0;
    if (!read_aspect(text, w, h)) return !taken;
    return taken && w == width && h == height;
}

TEST(Aspect, HasTwoSidesAbove0) {
    EXPECT_TRUE(reads_as("1:1", true, 1, 1));
    EXPECT_TRUE(reads_as("16:9", true, 16, 9));
    EXPECT_TRUE(reads_as("0.5:2e-300", true, 0.5, 2e-300));
    EXPECT_TRUE(reads_as("2560x1080", true, 2560, 1080));
    EXPECT_TRUE(reads_as("2560X1080", true, 2560, 1080));
    for (const char* refused : {"0:9", "16:0", "0:0", "-16:9", "16:-9", "16x9:1", "16x", "x9"}) {
        EXPECT_TRUE(reads_as(refused, false, 0, 0)) << refused;
    }
    const Fov square = {90, {'v', 0, 0, false}, false};
    EXPECT_NEAR(horizontal_fov(square, 1, 1), 90, 1e-12);
}

TEST(FieldsOfView, AMatchBelow1PercentIsTheMatchsSumNotTheLimit) {
    const Fov from = {90, {'h', 0, 0, false}, false};
    const Fov to = {60, {'h', 0, 0, false}, false};
    const double tan_30 = 1 / std::sqrt(3.0);
    for (double match : {1.0, 0.5, 1e-3}) {
        SCOPED_TRACE(match);
        double c = match / 100;
        double expected = 2 * std::atan(c * tan_30) / std::atan(c);
        double answer = sensitivity_at_fov(800, 2, 0.022, from, 800, 0.022, to, match, 16, 9);
        EXPECT_NEAR(answer, expected, 1e-14);
    }
    EXPECT_NEAR(sensitivity_at_fov(800, 2, 0.022, from, 800, 0.022, to, 0, 16, 9), 2 * tan_30,
                1e-14);
}

}  // namespace
