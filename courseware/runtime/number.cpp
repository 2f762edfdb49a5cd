/*
 * Carries out the lessons' arithmetic with the runtime's faults: each checked operation calls
 * raise_error, with the caller's source location passed in by default, when its input or result
 * does not fit a float or a 32-bit integer. Text conversion follows the runtime's print format,
 * and Random hands out queued test values before its generator's own.
 */
#include "courseware/runtime/number.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "courseware/runtime/error.h"

namespace cw {

float sng(double v, Loc loc) {
  if (std::isnan(v)) raise_error(kIllegalFunctionCall, loc);
  // This also catches plus and minus infinity.
  if (std::fabs(v) > FLT_MAX) raise_error(kOverflow, loc);
  return static_cast<float>(v);
}

double divide(double a, double b, Loc loc) {
  // The divisor is checked before dividing, so 0 / 0 is a division fault rather than an invalid
  // operation.
  if (b == 0) raise_error(kDivisionByZero, loc);
  double r = a / b;
  if (std::isnan(r)) raise_error(kIllegalFunctionCall, loc);
  if (std::isinf(r)) raise_error(kOverflow, loc);
  return r;
}

double sqr(double v, Loc loc) {
  // Written as !(v >= 0) so that NaN is refused as well; -0 passes.
  if (!(v >= 0)) raise_error(kIllegalFunctionCall, loc);
  return std::sqrt(v);
}

int32_t to_int(double v, Loc loc) {
  if (std::isnan(v)) raise_error(kIllegalFunctionCall, loc);
  double r = std::round(v);  // halves away from zero
  if (r > 2147483647.0 || r < -2147483648.0) raise_error(kOverflow, loc);
  return static_cast<int32_t>(r);
}

int32_t mod32(double a, double b, Loc loc) {
  int32_t ia = to_int(a, loc);
  int32_t ib = to_int(b, loc);
  if (ib == 0) raise_error(kDivisionByZero, loc);
  if (ib == -1) return 0;  // avoids the INT32_MIN / -1 trap
  return ia % ib;
}

std::string num_to_text(double v) {
  float f = static_cast<float>(v);
  if (f == 0) return " 0";  // -0 too
  char buf[48];
  std::snprintf(buf + 1, sizeof buf - 1, "%.7G", static_cast<double>(std::fabs(f)));
  // Drop the 0 before the point: "0.5" -> ".5".
  char* digits = buf + 1;
  if (digits[0] == '0' && digits[1] == '.') ++digits;
  // Steps back one byte to make room for the sign. For 0.5, "0.5" is printed at buf+1, digits
  // moves on to ".5", and the '0' slot then becomes ' ', giving " .5". For 3 the sign goes into
  // buf[0], giving " 3".
  --digits;
  digits[0] = f < 0 ? '-' : ' ';
  return std::string(digits);
}

double text_to_num(const std::string& s) {
  size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  size_t start = i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  // A sign or a point with no digit, as in "-" or ".", gives 0.
  if (digits == 0) return 0;
  size_t mantissa_end = i;
  if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    size_t k = j;
    while (k < n && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
    // The exponent is kept only when it has digits: "2E" reads as 2 and "1.5D3" as 1500.
    if (k > j) mantissa_end = k;
  }
  std::string num = s.substr(start, mantissa_end - start);
  for (char& c : num)
    if (c == 'D' || c == 'd') c = 'E';
  double v = std::strtod(num.c_str(), nullptr);
  // A value too large for a float reads as ±FLT_MAX rather than faulting.
  if (std::isinf(v) || std::fabs(v) > FLT_MAX) return v > 0 ? FLT_MAX : -FLT_MAX;
  return v;
}

void Random::seed(int32_t s) {
  gen_.seed(static_cast<uint32_t>(s));
  queued_.clear();
}

double Random::next() {
  if (!queued_.empty()) {
    double v = queued_.front();
    queued_.pop_front();
    return v;
  }
  // 24 random bits: exactly representable as a float, always below 1.
  return static_cast<double>(gen_() >> 8) / 16777216.0;
}

std::string time_of_day() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

}  // namespace cw
