// Run-time errors and the program-end signal.
//
// The lessons are written against a runtime that traps arithmetic faults and bad array indexes
// and sends them to one program-wide handler. C++ floats do not trap, so the checked operations
// of this layer throw RuntimeError instead; it unwinds to the program's error handler.
#pragma once

#include <exception>
#include <source_location>
#include <string>

namespace cw {

// Error numbers reported on the error screen.
enum ErrorNumber : int {
  kIllegalFunctionCall = 5,  // an invalid operation, e.g. the square root of a negative number
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
};

class RuntimeError : public std::exception {
 public:
  RuntimeError(int number, int line, std::string where)
      : number_(number), line_(line), what_(std::move(where)) {}
  int number() const { return number_; }
  // The line record: the source line of the operation that faulted.
  int line() const { return line_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int number_;
  int line_;
  std::string what_;
};

// Thrown to end the program cleanly: the last main-menu item, a closed window, or an exhausted
// key script. main() catches it and exits with status 0.
struct ProgramEnd {};

// Thrown when the display went away under a running program (the compositor ended or dropped
// the connection): not a close by the user. main() writes its one line and exits with status 1.
class DisplayLost : public std::exception {
 public:
  explicit DisplayLost(std::string why) : what_(std::move(why)) {}
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::string what_;
};

[[noreturn]] void raise_error(int number,
                              std::source_location loc = std::source_location::current());

}  // namespace cw
