/*
 * Implements the Shift-JIS text functions: byte-wise slicing and search with 1-based positions,
 * character-wise k-functions, and conversion between code page 932 and UTF-8 through iconv. Counts
 * and positions arrive as doubles and pass through count or position, which raise an illegal
 * function call on a negative count or a position below 1. The k-functions index a table of
 * character start offsets from char_starts, so a double-byte character is never split.
 */
#include "courseware/runtime/text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "courseware/runtime/error.h"
#include "courseware/runtime/number.h"

namespace cw {
namespace {

// Zero is a valid count and yields an empty result; only negatives are rejected.
int count(double n, std::source_location loc) {
  int32_t i = to_int(n, loc);
  if (i < 0) raise_error(kIllegalFunctionCall, loc);
  return i;
}

int position(double p, std::source_location loc) {
  int32_t i = to_int(p, loc);
  if (i < 1) raise_error(kIllegalFunctionCall, loc);
  return i;
}

// Byte offsets of each character start, plus the end.
std::vector<size_t> char_starts(const Text& s) {
  std::vector<size_t> starts;
  size_t i = 0;
  while (i < s.size()) {
    starts.push_back(i);
    // A lead byte in the last position counts as one byte, so the table never points past the end.
    // Example: bytes 41 82 A0 42 give starts 0, 1, 3 plus the end 4, so klen is 3.
    i += (is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
  }
  starts.push_back(s.size());
  return starts;
}

std::string convert(iconv_t cd, const std::string& in, const char* replacement,
                    size_t bad_step) {
  std::string out;
  // Starts at four output bytes per input byte; an E2BIG below doubles the buffer and the loop
  // resumes where it stopped.
  out.resize(in.size() * 4 + 8);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  size_t done = 0;
  // Resets the conversion state, because sj and to_utf8 each reuse one static descriptor on every
  // call.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  while (src_left > 0) {
    char* dst = out.data() + done;
    size_t dst_left = out.size() - done;
    size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    done = out.size() - dst_left;
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
    } else {  // EILSEQ or EINVAL: skip the bad bytes, put the replacement in their place
      // With bad_step 1 each undecodable byte is skipped singly and gets its own replacement.
      size_t step = std::min(bad_step, src_left);
      src += step;
      src_left -= step;
      std::string rep = replacement;
      // Grows first so that replace overwrites spare room beyond `done` rather than extending the
      // string.
      if (out.size() - done < rep.size()) out.resize(out.size() * 2 + rep.size());
      out.replace(done, rep.size(), rep);
      done += rep.size();
    }
  }
  out.resize(done);
  return out;
}

}  // namespace

Text left(const Text& s, double n, std::source_location loc) {
  return s.substr(0, std::min<size_t>(count(n, loc), s.size()));
}

Text right(const Text& s, double n, std::source_location loc) {
  size_t k = std::min<size_t>(count(n, loc), s.size());
  return s.substr(s.size() - k);
}

Text mid(const Text& s, double start, std::source_location loc) {
  size_t p = position(start, loc);
  // A start past the end gives an empty text: mid("ABC", 4) is empty, mid("ABC", 2) is "BC".
  return p > s.size() ? Text() : s.substr(p - 1);
}

Text mid(const Text& s, double start, double n, std::source_location loc) {
  size_t p = position(start, loc);
  size_t k = count(n, loc);
  return p > s.size() ? Text() : s.substr(p - 1, k);
}

int instr(const Text& s, const Text& t) { return instr(1, s, t); }

int instr(double start, const Text& s, const Text& t, std::source_location loc) {
  size_t p = position(start, loc);
  // A start of size + 1 is still searched, so an empty t is found there, at size + 1.
  if (p > s.size() + 1) return 0;
  size_t f = s.find(t, p - 1);
  return f == Text::npos ? 0 : static_cast<int>(f + 1);
}

int asc(const Text& s, std::source_location loc) {
  if (s.empty()) raise_error(kIllegalFunctionCall, loc);
  return static_cast<unsigned char>(s[0]);
}

Text chr(double code, std::source_location loc) {
  int32_t c = to_int(code, loc);
  if (c < 0 || c > 255) raise_error(kIllegalFunctionCall, loc);
  return Text(1, static_cast<char>(c));
}

int klen(const Text& s) { return static_cast<int>(char_starts(s).size() - 1); }

Text kleft(const Text& s, double n, std::source_location loc) {
  auto st = char_starts(s);
  size_t k = std::min<size_t>(count(n, loc), st.size() - 1);
  return s.substr(0, st[k]);
}

Text kright(const Text& s, double n, std::source_location loc) {
  auto st = char_starts(s);
  size_t chars = st.size() - 1;
  size_t k = std::min<size_t>(count(n, loc), chars);
  // With 3 characters and k = 2 this slices from st[1], the second character's first byte.
  return s.substr(st[chars - k]);
}

Text kmid(const Text& s, double start, std::source_location loc) {
  auto st = char_starts(s);
  size_t p = position(start, loc);
  if (p > st.size() - 1) return Text();
  return s.substr(st[p - 1]);
}

Text kmid(const Text& s, double start, double n, std::source_location loc) {
  auto st = char_starts(s);
  size_t chars = st.size() - 1;
  size_t p = position(start, loc);
  size_t k = count(n, loc);
  if (p > chars) return Text();
  // Clamps the end to the last character: kmid of a 3-character text from 2 for 5 takes characters
  // 2 and 3.
  size_t last = std::min(chars, p - 1 + k);
  return s.substr(st[p - 1], st[last] - st[p - 1]);
}

int kinstr(const Text& s, const Text& t) {
  if (t.empty()) return s.empty() ? 0 : 1;
  auto st = char_starts(s);
  for (size_t c = 0; c + 1 < st.size(); ++c)
    if (s.compare(st[c], t.size(), t) == 0) return static_cast<int>(c + 1);
  return 0;
}

const Text& sj(std::string_view utf8) {
  // Returned references stay valid because unordered_map does not move its elements on rehash.
  static std::unordered_map<std::string, Text> cache;
  auto it = cache.find(std::string(utf8));
  if (it != cache.end()) return it->second;
  static iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932 table");
  Text out = convert(cd, std::string(utf8), "?", 1);
  return cache.emplace(std::string(utf8), std::move(out)).first->second;
}

std::string to_utf8(const Text& cp932) {
  static iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no CP932 table");
  // The replacement bytes are U+FFFD in UTF-8.
  return convert(cd, cp932, "\xEF\xBF\xBD", 1);
}

}  // namespace cw
