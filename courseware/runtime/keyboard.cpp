/*
 * Turns a key script into the queue's one-character keys, and a key back into script form, both
 * through the kNamed table of special keys.
 */
#include "courseware/runtime/keyboard.h"

#include <stdexcept>

namespace cw {
namespace {

struct Named {
  const char* name;
  char code;
};
constexpr Named kNamed[] = {{"enter", key::kEnter}, {"bs", key::kBackspace},
                            {"del", key::kDelete},  {"right", key::kRight},
                            {"left", key::kLeft},   {"up", key::kUp},
                            {"down", key::kDown}};

}  // namespace

std::vector<Text> parse_key_script(std::string_view script) {
  std::vector<Text> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '{') {
      size_t close = script.find('}', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in key script");
      // The name is matched exactly and case-sensitively, so "{Enter}" and an empty "{}" both
      // throw.
      std::string_view name = script.substr(i + 1, close - i - 1);
      bool found = false;
      for (const auto& n : kNamed) {
        if (name == n.name) {
          keys.emplace_back(1, n.code);
          found = true;
        }
      }
      if (!found) throw std::invalid_argument("unknown key {" + std::string(name) + "}");
      // Resumes after the '}', because the loop's ++i steps past it.
      i = close;
    } else {
      // Any other byte is a key of its own, including each byte of a multibyte character.
      keys.emplace_back(1, script[i]);
    }
  }
  return keys;
}

std::string key_name(const Text& k) {
  if (k.size() == 1) {
    for (const auto& n : kNamed)
      if (k[0] == n.code) return std::string("{") + n.name + "}";
  }
  return k;
}

}  // namespace cw
