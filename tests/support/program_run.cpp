/*
 * Drives whole programs with scripted keys and inspects what they draw. The free functions scan a
 * list of recorded draw commands: they count texts and key-wait boxes, recognise marker boxes and
 * split the list at each marker. WatchingBackend is the backend every run draws to; it collects
 * error-screen text, passes each command to an optional callback and throws when too many draws
 * pass without a poll. random_keys builds a seeded key list whose length and seed the environment
 * may override, and run_random_keys feeds that list through a fresh runtime for each program start
 * until the keys run out or the error screen shows.
 */
#include "tests/support/program_run.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>

#include "courseware/runtime/keyboard.h"
#include "courseware/runtime/runtime.h"

namespace cw::test {

int count_texts(const std::vector<DrawCmd>& cmds, std::string_view needle) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    if (d.op == Op::kText && d.text.find(needle) != std::string::npos) ++n;
  return n;
}

int count_key_waits(const std::vector<DrawCmd>& cmds) {
  int n = 0;
  for (const DrawCmd& d : cmds)
    n += d.op == Op::kFillBox && d.x1 == 96 && d.y1 == 657 && d.x2 == 400 && d.y2 == 693 &&
         d.fill == 4;
  return n;
}

bool is_bottom_band_erase(const DrawCmd& d) {
  // Only the corners are matched, so any fill or border colour passes.
  return d.op == Op::kFillBox && d.x1 == 0 && d.y1 == 657 && d.x2 == 992 && d.y2 == 720;
}

bool is_main_menu_panel(const DrawCmd& d) {
  return d.op == Op::kFillBox && d.fill == 10;
}

std::vector<std::vector<DrawCmd>> parts_after(const std::vector<DrawCmd>& cmds,
                                              bool (*mark)(const DrawCmd&)) {
  std::vector<std::vector<DrawCmd>> parts;
  for (const DrawCmd& d : cmds) {
    // The marking command goes into no part, and each mark opens a new part, which may stay empty.
    if (mark(d))
      parts.emplace_back();
    else if (!parts.empty())
      parts.back().push_back(d);
  }
  return parts;
}

void WatchingBackend::draw(const DrawCmd& cmd) {
  // Every matching text is appended, so a screen that draws the message twice holds it twice.
  if (cmd.op == Op::kText && cmd.text.find(kErrorText) != std::string::npos) error_text += cmd.text;
  if (on_draw) on_draw(cmd);
  // pump() and idle() reset since_poll; the exception leaves run_program uncaught and ends the
  // whole random run.
  if (++since_poll > kMaxDrawsPerKey) throw std::runtime_error("drawing without polling");
}

std::vector<Text> random_keys(uint32_t seed, size_t n, std::string_view entry_digits) {
  // The list has 37 entries and lists each arrow three times, so each arrow is picked 3 times in
  // 37 and every other key once in 37.
  const std::vector<Text> single = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", ".", "/", "a", "Z", " ", "q",
      // Keys the window makes of other printable keys: the keypad's "*" and "+", the Japanese
      // keyboard's ¥ ("\\" in code page 932), a character the code page lacks ("?") and one of
      // two bytes ("§").
      "*", "+", "\\", "?", "\x81\x98",
      Text(1, key::kEnter), Text(1, key::kBackspace), Text(1, key::kDelete),
      // The arrows three times over: the introduction's scene reads them.
      Text(1, key::kLeft), Text(1, key::kRight), Text(1, key::kUp), Text(1, key::kDown),
      Text(1, key::kLeft), Text(1, key::kRight), Text(1, key::kUp), Text(1, key::kDown),
      Text(1, key::kLeft), Text(1, key::kRight), Text(1, key::kUp), Text(1, key::kDown)};
  // Seeded, so a given seed and count always give the same keys.
  std::mt19937 gen(seed);
  std::vector<Text> keys;
  // An entry adds three keys at once and can pass n by two, hence the reserve; resize then cuts
  // the tail, which may leave the last entry without its Enter.
  keys.reserve(n + 2);
  while (keys.size() < n) {
    // One draw in four becomes a three-key entry, but only when entry digits are given; with none,
    // every key is a single.
    if (gen() % 4 == 0 && !entry_digits.empty()) {
      keys.push_back(Text(1, key::kBackspace));
      keys.push_back(Text(1, entry_digits[gen() % entry_digits.size()]));
      keys.push_back(Text(1, key::kEnter));
    } else {
      keys.push_back(single[gen() % single.size()]);
    }
  }
  keys.resize(n);
  return keys;
}

namespace {

// The environment variable `name` as a whole number no greater than `max`, or `fallback` when it
// is not set.
uint64_t env_number(const char* name, uint64_t fallback, uint64_t max) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  if (!value || !*value) return fallback;
  char* end = nullptr;
  // Cleared first because strtoull only sets errno on failure, such as ERANGE when the value is
  // out of range.
  errno = 0;
  const unsigned long long n = std::strtoull(value, &end, 10);
  // Rejects trailing characters ("12x"), overflow, a leading minus (strtoull would turn "-1" into
  // the largest value) and anything over max.
  if (*end || errno || *value == '-' || n > max)
    throw std::invalid_argument(std::string(name) + " is not a whole number up to " +
                                std::to_string(max) + ": " + value);
  return n;
}

}  // namespace

size_t random_key_count(size_t default_count) {
  // Up to 100,000,000 keys; an unset or empty variable gives default_count.
  return static_cast<size_t>(env_number("CW_RANDOM_KEYS", default_count, 100000000));
}

uint32_t random_seed(uint32_t default_seed) {
  // The maximum is UINT32_MAX, so the cast never narrows.
  return static_cast<uint32_t>(env_number("CW_RANDOM_SEED", default_seed, UINT32_MAX));
}

RandomRun run_random_keys(const Text& title, MainMenu main_menu, const std::vector<Text>& keys,
                          const std::function<void(const DrawCmd&)>& on_draw) {
  // The UTF-8 copy lives until the call below returns, so the c_str pointer in the Program stays
  // valid while it is used.
  const std::string title_utf8 = to_utf8(title);
  return run_random_keys(Program{title_utf8.c_str(), main_menu}, keys, on_draw);
}

RandomRun run_random_keys(const Program& program, const std::vector<Text>& keys,
                          const std::function<void(const DrawCmd&)>& on_draw) {
  RandomRun r;
  size_t next = 0;
  while (next < keys.size()) {
    // A fresh backend, runtime and context for each start, so nothing carries over from one run to
    // the next except the keys left.
    auto backend = std::make_unique<WatchingBackend>();
    // Kept after the backend moves into the runtime; it stays valid while rt lives, which is until
    // the end of this iteration.
    WatchingBackend* watch = backend.get();
    watch->on_draw = on_draw;
    // The script gets only the keys that no earlier run consumed.
    watch->script.set({keys.begin() + static_cast<std::ptrdiff_t>(next), keys.end()});
    Runtime rt(std::move(backend));
    auto c = std::make_unique<Ctx>(rt);
    run_program(*c, program);
    ++r.runs;
    if (!watch->error_text.empty()) {
      r.error_text = watch->error_text;
      // The position in the whole key list: the keys earlier runs consumed plus this run's.
      r.error_after_key = next + watch->script.consumed();
      r.keys_read = r.error_after_key;
      return r;
    }
    // Without this check a program that returned at once would loop forever, because next would
    // never advance.
    if (watch->script.consumed() == 0) throw std::runtime_error("the program read no key");
    next += watch->script.consumed();
    // A run that returned with keys still unread counts as ended from the menu; a run that stops
    // once the keys are used up, with none remaining, adds nothing.
    r.ended_by_menu += watch->script.remaining() > 0;
  }
  r.keys_read = next;
  return r;
}

}  // namespace cw::test
