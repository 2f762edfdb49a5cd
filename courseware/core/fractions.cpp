#include "courseware/core/fractions.h"

#include <cmath>
#include <utility>

#include "courseware/core/text_line.h"

namespace cw {
namespace {

// The number text of v without blanks, made through A$ as every number text of the library is.
Text number_text(Ctx& c, double v) {
  c.A_s = num_to_text(v);
  strip_blanks(c);
  return c.A_s;
}

// Removes every occurrence of the one-character text `mark` from A$, character by character so
// that a trail byte is never taken for markup. `pos` ends as 0.
void remove_all(Ctx& c, const Text& mark, float& pos) {
  for (;;) {
    pos = static_cast<float>(kinstr(c.A_s, mark));
    if (pos == 0) return;
    c.A_s = kleft(c.A_s, pos - 1) + kmid(c.A_s, pos + 1);
  }
}

// "ﾀ" numerator "/" denominator "ﾀ", with `sign` in front.
Text fraction_markup(const Text& sign, const Text& numerator, const Text& denominator) {
  const Text& bar = sj("ﾀ");
  return sign + bar + numerator + "/" + denominator + bar;
}

}  // namespace

double floored_remainder(double a, double b) {
  return a - b * fint(divide(a, b));
}

void gcd_lcm(Ctx& c) {
  c.X1 = c.DS;
  c.X2 = c.DB;
  c.LB8 = sng(static_cast<double>(c.X1) * c.X2);
  while (c.X2 != 0) {
    c.X1 = sng(floored_remainder(c.X1, c.X2));
    std::swap(c.X1, c.X2);
  }
  c.X3 = c.X1;
  // Two zeros have no common divisor to divide by: both results are 0.
  c.X4 = c.X3 == 0 ? 0.0f : sng(divide(c.LB8, c.X3));
}

void strip_markup(Ctx& c) {
  remove_all(c, "^", c.TA1);
  remove_all(c, sj("ﾝ"), c.TA2);
  remove_all(c, sj("ﾀ"), c.TA3);
  remove_all(c, "=", c.TA3);
}

void format_fraction(Ctx& c) {
  c.DB1 = c.DB;
  c.DS1 = c.DS;
  c.YAK1 = static_cast<double>(c.DB) * c.DS < 0 ? -1.0f : 1.0f;
  if (c.DB == 0) {
    c.YAK = 0;
    c.E1 = c.DS;
    c.E2 = c.DB;
  } else if (c.DB == 1) {
    c.YAK = 1;
    c.E1 = c.DS;
    c.E2 = c.DB;
  } else {
    c.DS = std::fabs(c.DS);
    c.DB = std::fabs(c.DB);
    gcd_lcm(c);
    c.E1 = sng(divide(static_cast<double>(c.YAK1) * c.DS, c.X3));
    c.E2 = sng(divide(c.DB, c.X3));
    if (c.E1 == 0 || c.E2 == 1) {
      c.YAK = 1;
    } else if (c.E2 == c.DB1 && c.YAK1 == 1) {
      c.YAK = 3;
    } else {
      c.YAK = 2;
    }
  }
  c.DS = c.E1;
  c.DB = c.E2;

  c.DS1_s = number_text(c, c.DS1);
  c.DA1_s = number_text(c, c.DB1);
  c.DB_s = number_text(c, c.DB);
  c.DS_s = number_text(c, c.DS);
  c.A1_s = fraction_markup("", c.DS1_s, c.DA1_s);

  c.LEM = static_cast<float>(klen(c.DS_s));
  c.A_s = kleft(c.DS_s, 1);
  if (c.A_s == "-") c.DS_s = kright(c.DS_s, c.LEM - 1);

  const bool positive = c.YAK1 == 1;
  switch (static_cast<int>(c.YAK)) {
    case 1:
      c.A2_s = positive ? c.DS_s : "-" + c.DS_s;
      c.A21_s = positive ? "+" + c.DS_s : c.A2_s;
      break;
    case 2:
      c.A2_s = fraction_markup(positive ? "" : "-", c.DS_s, c.DB_s);
      c.A21_s = positive ? "+" + c.A2_s : c.A2_s;
      break;
    case 3:
      c.A2_s = fraction_markup("", c.DS1_s, c.DA1_s);
      c.A21_s = "+" + c.A2_s;
      break;
    default:  // a zero denominator has no value to write
      c.A2_s.clear();
      c.A21_s.clear();
      break;
  }
  c.FDS1_s = positive ? "+" : "";
  if (c.YAK == 3) {
    c.A3_s = c.A2_s;
    c.A31_s = c.A21_s;
  } else {
    c.A3_s = c.A1_s + "=" + c.A2_s;
    c.A31_s = c.FDS1_s + c.A1_s + "=" + c.A21_s;
  }

  c.A_s = c.A2_s;
  strip_markup(c);
  c.TKAI1_s = c.A_s;
  c.A_s = c.A21_s;
  strip_markup(c);
  c.TKAI2_s = c.A_s;
}

void add_fractions(Ctx& c) {
  if (c.DBM1 < 0) {
    c.DSM1 = -c.DSM1;
    c.DBM1 = -c.DBM1;
  }
  if (c.DBM2 < 0) {
    c.DSM2 = -c.DSM2;
    c.DBM2 = -c.DBM2;
  }

  if (c.DBM1 == 1 && c.DBM2 == 1) {
    c.DB = 1;
    c.DS1 = c.DSM1;
    c.DS2 = c.DSM2;
  } else if (c.DBM1 == 1) {
    c.DB = c.DBM2;
    c.DS1 = sng(static_cast<double>(c.DSM1) * c.DBM2);
    c.DS2 = c.DSM2;
  } else if (c.DBM2 == 1) {
    c.DB = c.DBM1;
    c.DS1 = c.DSM1;
    c.DS2 = sng(static_cast<double>(c.DSM2) * c.DBM1);
  } else {
    c.DS = std::fabs(c.DBM1);
    c.DB = std::fabs(c.DBM2);
    format_fraction(c);
    c.DB = c.X4;
    c.DS1 = sng(divide(static_cast<double>(c.DSM1) * c.DBM2, c.X3));
    c.DS2 = sng(divide(static_cast<double>(c.DSM2) * c.DBM1, c.X3));
  }
  c.DS4 = sng(static_cast<double>(c.DS1) + c.DS2);

  c.DS1_s = number_text(c, std::fabs(c.DS1));
  c.B1_s = c.DS1_s;
  c.DB_s = number_text(c, c.DB);
  c.DS2_s = number_text(c, std::fabs(c.DS2));
  c.B2_s = c.DS2_s;
  c.DS4_s = number_text(c, std::fabs(c.DS4));

  c.A1_s = fraction_markup(c.DSM1 > 0 ? "" : "-", c.B1_s, c.DB_s);
  c.A11_s = c.DSM1 > 0 ? "+" + c.A1_s : c.A1_s;
  c.A2_s = fraction_markup(c.DSM2 > 0 ? "" : "-", c.B2_s, c.DB_s);
  c.A21_s = c.DSM2 > 0 ? "+" + c.A2_s : c.A2_s;
  c.DS1_s = c.DSM1 < 0 ? "-" + c.B1_s : c.B1_s;
  c.DS2_s = c.DSM2 < 0 ? "-" + c.B2_s : "+" + c.B2_s;
  // The sum is written as the terms are: only a value above 0 goes without "-" (and takes "+"
  // as a following term), so a zero sum reads -ﾀ0/6ﾀ like a zero term.
  c.A4_s = fraction_markup(c.DS4 > 0 ? "" : "-", c.DS4_s, c.DB_s);
  c.A41_s = c.DS4 > 0 ? "+" + c.A4_s : c.A4_s;
  c.A3_s = fraction_markup("", c.DS1_s + c.DS2_s, c.DB_s);
  c.A5_s = c.A1_s + c.A21_s;
  c.B3_s = fraction_markup("", c.B1_s, c.DB_s);
  c.B4_s = fraction_markup("", c.B2_s, c.DB_s);
}

}  // namespace cw
