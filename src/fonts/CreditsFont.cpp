#include "fonts/CreditsFont.h"

#include <cstdlib>

namespace {

// number * numerator / denominator, rounded to the nearest integer, halves away from zero.
int mulDiv(int number, int numerator, int denominator)
{
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    const long long rounded =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

} // namespace

int CreditsFont::size() const
{
    return -mulDiv(height, 72, kPixelsPerInch);
}

void CreditsFont::setSize(int points)
{
    height = -mulDiv(points, kPixelsPerInch, 72);
}
