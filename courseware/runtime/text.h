// Texts: byte strings in code page 932 (Shift-JIS), where a double-byte character takes two bytes.
// Positions are 1-based as in the lessons. The byte-wise functions count bytes; the k-functions
// count a double-byte character as one.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace cw {

using Text = std::string;

// True for the first byte of a double-byte character.
inline bool is_lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Byte-wise.
Text left(const Text& s, double n, std::source_location loc = std::source_location::current());
Text right(const Text& s, double n, std::source_location loc = std::source_location::current());
Text mid(const Text& s, double start, std::source_location loc = std::source_location::current());
Text mid(const Text& s, double start, double n,
         std::source_location loc = std::source_location::current());
inline int len(const Text& s) { return static_cast<int>(s.size()); }
// Position of t in s from byte `start` on (1-based), 0 if absent.
int instr(const Text& s, const Text& t);
int instr(double start, const Text& s, const Text& t,
          std::source_location loc = std::source_location::current());
// Code of the first byte; an empty text is an invalid operation.
int asc(const Text& s, std::source_location loc = std::source_location::current());
Text chr(double code, std::source_location loc = std::source_location::current());

// Character-wise.
int klen(const Text& s);
Text kleft(const Text& s, double n, std::source_location loc = std::source_location::current());
Text kright(const Text& s, double n, std::source_location loc = std::source_location::current());
Text kmid(const Text& s, double start, std::source_location loc = std::source_location::current());
Text kmid(const Text& s, double start, double n,
          std::source_location loc = std::source_location::current());
int kinstr(const Text& s, const Text& t);

// A UTF-8 source literal as code page 932. Converted once per distinct literal and cached.
const Text& sj(std::string_view utf8);
// Code page 932 as UTF-8, for drawing. Bytes that do not convert become U+FFFD.
std::string to_utf8(const Text& cp932);

}  // namespace cw
