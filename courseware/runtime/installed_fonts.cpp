#include "courseware/runtime/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "courseware/runtime/lesson_glyphs.h"

namespace cw {
namespace {

constexpr const char* kPreferredGothic = "IPAGothic";
constexpr const char* kPreferredSerif = "Liberation Serif";
constexpr const char* kPreferredSymbols = "DejaVu Sans";
constexpr char32_t kScriptEll = 0x2113;

std::vector<char32_t> code_points(const char* utf8) {
  std::vector<char32_t> out;
  const auto* p = reinterpret_cast<const FcChar8*>(utf8);
  int left = static_cast<int>(std::strlen(utf8));
  while (left > 0) {
    FcChar32 c = 0;
    const int n = FcUtf8ToUcs4(p, &c, left);
    if (n <= 0) break;
    out.push_back(c);
    p += n;
    left -= n;
  }
  return out;
}

FcPattern* family_request(const std::string& family, int slant, int weight) {
  FcPattern* request = FcPatternCreate();
  FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(request, FC_SLANT, slant);
  FcPatternAddInteger(request, FC_WEIGHT, weight);
  return request;
}

// The font fontconfig matches to a request (which it takes), after the usual substitutions.
// Null when fontconfig has no fonts at all.
struct Match {
  FcPattern* font = nullptr;
  explicit Match(FcPattern* request) {
    FcConfigSubstitute(nullptr, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result;
    font = FcFontMatch(nullptr, request, &result);
    FcPatternDestroy(request);
  }
  // The font that cairo's toy interface gets for a family name at a slant and weight: the same
  // request, substitutions and match.
  Match(const std::string& family, int slant, int weight)
      : Match(family_request(family, slant, weight)) {}
  ~Match() {
    if (font) FcPatternDestroy(font);
  }
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // Whether the font is of that family (not fontconfig's substitute for a missing one).
  bool is_family(const std::string& family) const {
    FcChar8* name = nullptr;
    for (int i = 0; font && FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
      if (family == reinterpret_cast<const char*>(name)) return true;
    return false;
  }
  // How many of the characters the font has.
  size_t covers(const std::vector<char32_t>& chars) const {
    FcCharSet* set = nullptr;
    if (!font || FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch) return 0;
    return static_cast<size_t>(std::count_if(chars.begin(), chars.end(),
                                             [&](char32_t c) { return FcCharSetHasChar(set, c); }));
  }
};

std::string first_family(FcPattern* font) {
  FcChar8* name = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(name);
}

// The installed Japanese families (fontconfig's lang=ja) in fontconfig's order for a Japanese
// sans request, the fixed-width ones (whose kana and kanji fill the em as IPA Gothic's do) first.
std::vector<std::string> japanese_families() {
  FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
  FcConfigSubstitute(nullptr, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result;
  FcFontSet* sorted = FcFontSort(nullptr, request, FcFalse, nullptr, &result);
  FcPatternDestroy(request);
  std::vector<std::string> fixed, proportional;
  std::set<std::string> seen;
  for (int i = 0; sorted && i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch ||
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangEqual)
      continue;
    const std::string family = first_family(font);
    if (family.empty() || !seen.insert(family).second) continue;
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    (spacing == FC_PROPORTIONAL ? proportional : fixed).push_back(family);
  }
  if (sorted) FcFontSetDestroy(sorted);
  fixed.insert(fixed.end(), proportional.begin(), proportional.end());
  return fixed;
}

std::string find_gothic(bool& japanese) {
  const std::vector<char32_t> kana_kanji = code_points(kJapaneseGlyphs);
  const std::vector<char32_t> others = code_points(kOtherLessonGlyphs);
  auto serves = [&](const std::string& family, size_t& other_count) {
    Match m(family, FC_SLANT_ROMAN, FC_WEIGHT_MEDIUM);
    if (!m.is_family(family) || m.covers(kana_kanji) != kana_kanji.size()) return false;
    other_count = m.covers(others);
    return true;
  };
  size_t count = 0;
  japanese = true;
  if (serves(kPreferredGothic, count)) return kPreferredGothic;
  // Another Japanese font: the first that has every character, else the one that has the most
  // (the few it lacks are symbols, drawn as boxes).
  std::string best;
  size_t best_count = 0;
  for (const std::string& family : japanese_families()) {
    if (!serves(family, count)) continue;
    if (count == others.size()) return family;
    if (best.empty() || count > best_count) best = family, best_count = count;
  }
  if (!best.empty()) return best;
  japanese = false;
  Match fallback("sans-serif", FC_SLANT_ROMAN, FC_WEIGHT_MEDIUM);
  return fallback.font ? first_family(fallback.font) : std::string("sans-serif");
}

std::string find_serif(const std::string& gothic) {
  const std::vector<char32_t> letters = code_points("acxy0123456789");
  auto serves = [&](const std::string& family) {
    Match m(family, FC_SLANT_ITALIC, FC_WEIGHT_MEDIUM);
    return m.is_family(family) && m.covers(letters) == letters.size();
  };
  if (serves(kPreferredSerif)) return kPreferredSerif;
  Match serif("serif", FC_SLANT_ITALIC, FC_WEIGHT_MEDIUM);
  if (serif.font) {
    const std::string family = first_family(serif.font);
    if (!family.empty() && serves(family)) return family;
  }
  return gothic;  // its Latin letters, slanted
}

std::string find_symbols(const std::string& gothic) {
  const std::vector<char32_t> ell = {kScriptEll};
  auto serves = [&](const std::string& family) {
    Match m(family, FC_SLANT_ROMAN, FC_WEIGHT_MEDIUM);
    return m.is_family(family) && m.covers(ell) == 1;
  };
  if (serves(kPreferredSymbols)) return kPreferredSymbols;
  if (serves(gothic)) return gothic;
  // Any font that has the ell.
  FcPattern* request = FcPatternCreate();
  FcCharSet* set = FcCharSetCreate();
  FcCharSetAddChar(set, kScriptEll);
  FcPatternAddCharSet(request, FC_CHARSET, set);
  FcCharSetDestroy(set);
  const Match any(request);
  const std::string family = any.font ? first_family(any.font) : std::string();
  return !family.empty() && serves(family) ? family : gothic;  // the Gothic draws it as a box
}

}  // namespace

const InstalledFaces& installed_faces() {
  static const InstalledFaces faces = [] {
    InstalledFaces f;
    f.gothic = find_gothic(f.japanese);
    f.serif = find_serif(f.gothic);
    f.symbols = find_symbols(f.gothic);
    return f;
  }();
  return faces;
}

std::string missing_fonts() {
  if (installed_faces().japanese) return {};
  return "cannot draw the lessons' Japanese text: no installed font has its glyphs (kana and "
         "kanji); install a Japanese font (on Debian: apt-get install fonts-ipafont-gothic)";
}

bool fonts_ready(const char* program) {
  const std::string why = missing_fonts();
  if (why.empty()) return true;
  const char* slash = std::strrchr(program, '/');
  std::fprintf(stderr, "%s: %s\n", slash ? slash + 1 : program, why.c_str());
  return false;
}

}  // namespace cw
