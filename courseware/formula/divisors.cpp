#include "courseware/formula/divisors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "courseware/core/prompts.h"
#include "courseware/core/text_line.h"
#include "courseware/formula/formula.h"

namespace cw {
namespace {

constexpr float kTrialPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
constexpr int kTrialCount = 10;

// Draws a markup text at (x, y) in colour 0.
void draw_black(Ctx& c, const Text& text, double x, double y) {
  c.CCC1 = 0;
  c.AA_s = text;
  c.X = sng(x);
  c.Y = sng(y);
  draw_formula(c);
}

// The number text of a value has a blank before a value >= 0; it counts as a character.
float text_length_of(double v) {
  return static_cast<float>(klen(num_to_text(v)));
}

}  // namespace

// Every divisor X(i) of |DY| in increasing order with its cofactor Y(i) = DY / X(i), P of them,
// and KOSUU = P / 2 as a whole number. The test is done in real arithmetic, so a DY with a
// fractional part has none. Divisors come in pairs d, DY / d, so the trial runs only up to the
// square root; the list is the same as a trial of every number from 1 to DY. The arrays hold 40
// divisors: the list stops at the 40th. A DY of 0 gives the single pair (1, 0), and a DY beyond
// the 32-bit range is an overflow, as every conversion to a whole number is.
void list_divisor_pairs(Ctx& c) {
  c.DY = std::fabs(c.DY);
  c.P = 0;
  (void)to_int(c.DY);  // a DY beyond the 32-bit range raises the overflow
  const double n = c.DY;
  const int capacity = std::min(c.X_a.bound(), c.Y_a.bound());
  std::vector<double> small;
  for (double d = 1; d == 1 || d * d <= n; ++d) {
    const double q = n / d;
    if (q - fint(q) == 0) small.push_back(d);
  }
  std::vector<double> all = small;
  for (auto it = small.rbegin(); it != small.rend(); ++it) {
    const double big = n / *it;
    if (big > *it) all.push_back(big);
  }
  // The trial counter ends one step past the last divisor tried, as a counted loop from 1 to DY
  // leaves it; its first pass is made whatever the bound.
  c.II = sng(std::max(1.0, fint(n)) + 1.0);
  for (double d : all) {
    if (c.P >= capacity) {
      c.II = c.X_a(c.P);
      break;
    }
    c.P = sng(c.P + 1.0);
    c.X_a(c.P) = sng(d);
    c.Y_a(c.P) = sng(n / d);
  }
  c.KOSUU = static_cast<float>(to_int(c.P / 2.0));
}

// |SOSU| split into powers of the primes 2 to 29: row q of G() holds the q-th prime that divides
// and its exponent, Q the number of rows, G(10, 1) what is left over. Every prime of the table is
// tried, 29 included. A SOSU that converts to the integer 0 counts as divisible by none of them.
void factorize_into_primes(Ctx& c) {
  for (int q = 1; q <= 10; ++q) {
    c.G_a(q, 1) = 0;
    c.G_a(q, 2) = 0;
  }
  for (int k = 0; k < kTrialCount; ++k) c.R_a(k + 1) = kTrialPrimes[k];
  c.SOSU = std::fabs(c.SOSU);
  c.SOSU1 = c.SOSU;
  c.P = 1;
  c.Q = 1;
  for (;;) {
    if (c.P > kTrialCount) {
      c.Q = sng(c.Q - 1.0);
      c.G_a(10, 1) = c.SOSU;
      c.G_a(10, 2) = 1;
      c.SOSU = c.SOSU1;
      return;
    }
    c.TJ = c.R_a(c.P);
    if (to_int(c.SOSU) != 0 && mod32(c.SOSU, c.TJ) == 0) {
      c.G_a(c.Q, 1) = c.TJ;
      c.G_a(c.Q, 2) = sng(c.G_a(c.Q, 2) + 1.0);
      c.SOSU = sng(divide(c.SOSU, c.TJ));
    } else if (c.G_a(c.Q, 1) != 0) {
      c.Q = sng(c.Q + 1.0);
      c.P = sng(c.P + 1.0);
    } else {
      c.P = sng(c.P + 1.0);
    }
  }
}

// The short-division ladder of SOSU from the rows of G(): each step writes the prime with ")",
// the current number right-aligned on a 30-pixel grid, a rule under it and the quotient below.
// The last prime divides one time fewer than its exponent, so the ladder ends on it. A row
// without a prime (Q = 0, or a prime 0) has nothing to divide by and draws nothing.
void draw_division_ladder(Ctx& c) {
  c.TA = c.SOSU;
  c.TA1 = text_length_of(c.TA);
  const double rows = c.Q;
  for (double row = 1; row <= rows; ++row) {
    c.II = sng(row);
    c.A_s = num_to_text(c.G_a(c.II, 1));
    strip_blanks(c);
    c.SO_s = c.A_s;
    c.N = c.II == c.Q ? sng(c.G_a(c.II, 2) - 1.0) : c.G_a(c.II, 2);
    const double steps = c.N;
    const double p = c.G_a(c.II, 1);
    if (p == 0) continue;
    for (double step = 1; step <= steps; ++step) {
      c.J = sng(step);
      draw_black(c, c.SO_s + ")", c.XTAKE, c.YTAKE);
      c.TA2 = text_length_of(c.TA);
      draw_black(c, num_to_text(c.TA), c.XTAKE + 30.0 * (1.0 + c.TA1 - c.TA2), c.YTAKE);
      c.YTAKE = sng(c.YTAKE + 46.0);
      c.rt.line(c.XTAKE + 30.0, c.YTAKE, c.XTAKE + 30.0 * (c.TA1 + 1.0), c.YTAKE, 0);
      if (c.NASI == 1) wait_any_key(c);
      c.TA = sng(divide(c.TA, p));
      c.TA2 = text_length_of(c.TA);
      c.YTAKE = sng(c.YTAKE + 18.0);
      draw_black(c, num_to_text(c.TA), c.XTAKE + 30.0 * (1.0 + c.TA1 - c.TA2), c.YTAKE);
      if (c.NASI == 1) wait_any_key(c);
    }
  }
  if (rows >= 1) c.II = sng(c.II + 1.0);  // the row counter ends one past Q
  c.NASI = 0;
}

}  // namespace cw
