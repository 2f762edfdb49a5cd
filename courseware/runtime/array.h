// Arrays with bounds 0..n inclusive, one or two dimensions. Numbers start at 0 and texts empty.
// An index is a number converted to a whole number; one outside the bounds is a run-time error.
#pragma once

#include <source_location>
#include <utility>
#include <vector>

#include "courseware/runtime/error.h"
#include "courseware/runtime/number.h"

namespace cw {

template <class T>
class Array {
 public:
  Array() = default;
  explicit Array(int bound) { dim(bound); }
  // Dimensions the array with indexes 0..bound, every element reset.
  void dim(int bound) { v_.assign(static_cast<size_t>(bound) + 1, T{}); }
  int bound() const { return static_cast<int>(v_.size()) - 1; }
  T& operator()(double i, std::source_location loc = std::source_location::current()) {
    return v_[index(i, loc)];
  }
  const T& operator()(double i, std::source_location loc = std::source_location::current()) const {
    return v_[index(i, loc)];
  }

 private:
  size_t index(double i, std::source_location loc) const {
    int32_t k = to_int(i, loc);
    if (k < 0 || k >= static_cast<int32_t>(v_.size())) raise_error(kSubscriptOutOfRange, loc);
    return static_cast<size_t>(k);
  }
  std::vector<T> v_;
};

template <class T>
class Array2 {
 public:
  Array2() = default;
  Array2(int bound1, int bound2) { dim(bound1, bound2); }
  void dim(int bound1, int bound2) {
    n1_ = bound1 + 1;
    n2_ = bound2 + 1;
    v_.assign(static_cast<size_t>(n1_) * n2_, T{});
  }
  int bound1() const { return n1_ - 1; }
  int bound2() const { return n2_ - 1; }
  T& operator()(double i, double j, std::source_location loc = std::source_location::current()) {
    return v_[index(i, j, loc)];
  }
  const T& operator()(double i, double j,
                      std::source_location loc = std::source_location::current()) const {
    return v_[index(i, j, loc)];
  }

 private:
  size_t index(double i, double j, std::source_location loc) const {
    int32_t a = to_int(i, loc), b = to_int(j, loc);
    if (a < 0 || a >= n1_ || b < 0 || b >= n2_) raise_error(kSubscriptOutOfRange, loc);
    return static_cast<size_t>(a) * n2_ + b;
  }
  int n1_ = 0, n2_ = 0;
  std::vector<T> v_;
};

// The runtime's SWAP of two variables or elements.
template <class T>
void swap_values(T& a, T& b) {
  std::swap(a, b);
}

}  // namespace cw
