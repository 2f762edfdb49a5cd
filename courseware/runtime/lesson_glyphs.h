// The characters beyond ASCII that the lessons draw in the Gothic face (UTF-8).
#pragma once

namespace cw {

extern const char* const kJapaneseGlyphs;     // kana and kanji: the Japanese script
extern const char* const kOtherLessonGlyphs;  // full-width forms and symbols

}  // namespace cw
