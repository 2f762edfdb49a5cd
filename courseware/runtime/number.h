// Numbers as the lessons use them: every shared variable is a single-precision float, expressions
// are worked out in double and stored as float. The operations that the lessons' runtime traps
// (overflow, division by zero, invalid operations, a zero remainder divisor) raise RuntimeError.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <source_location>
#include <string>

namespace cw {

using Loc = std::source_location;

// Stores a value as single precision; infinity is an overflow, NaN an invalid operation.
float sng(double v, Loc loc = Loc::current());

// a / b; a zero divisor is a division fault.
double divide(double a, double b, Loc loc = Loc::current());

// Square root; a negative argument is an invalid operation.
double sqr(double v, Loc loc = Loc::current());

// Floor (the runtime's integer part rounds down: -2.5 gives -3).
inline double fint(double v) { return v != v ? v : __builtin_floor(v); }

// Conversion to a whole number, rounding halves away from zero. Out of the 32-bit range is an
// overflow.
int32_t to_int(double v, Loc loc = Loc::current());

// Remainder of the truncating division of the operands converted to 32-bit integers; it has the
// sign of the dividend. A zero divisor is a division fault.
int32_t mod32(double a, double b, Loc loc = Loc::current());

// Number to text: a blank before a value >= 0, "-" before a negative one, whole numbers without a
// point, at most seven significant digits, no 0 before the point (" .5", "-.25").
std::string num_to_text(double v);

// Text to number: the leading number of the text (after leading blanks), else 0.
double text_to_num(const std::string& s);

// Random numbers in [0, 1), seeded with a 32-bit number. Tests may queue fixed values, which are
// returned before the generator's own.
class Random {
 public:
  Random() { seed(0); }
  void seed(int32_t s);
  double next();
  void queue(std::initializer_list<double> values) { queued_.insert(queued_.end(), values); }
  void queue(double v) { queued_.push_back(v); }

 private:
  std::mt19937 gen_;
  std::deque<double> queued_;
};

// The local time of day as "hh:mm:ss".
std::string time_of_day();

}  // namespace cw
