// Reads a text with the whole pipeline and prints each word with the
// phonemes of its first reading:
//
//   speak_words "Dr. Smith paid $5.50."
//   DR.    Word d Stress1 AA k t AX r
//   ...
//
// Build it against an installed Tolvane with CMake (find_package(Tolvane),
// see CMakeLists.txt here) or with pkg-config:
//   c++ -std=c++17 speak_words.cpp $(pkg-config --cflags --libs tolvane)
#include <cstdio>
#include <memory>
#include <string>

#include "tolvane.h"

namespace {

std::string Utf8(ObString string) {
  std::string text(4 * (size_t)ObStringGetLength(string) + 1, '\0');
  if (!ObStringGetCString(string, &text[0], (long)text.size())) return "?";
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const char* text = argc > 1 ? argv[1] : "Dr. Smith paid $5.50 on 3/4/2020.";

  // The dictionaries and the pronouncer are made once and serve every text.
  ObLocale locale = ObLocaleCreate("en_US");
  std::unique_ptr<SLDictLookup> lookup(SLDictLookup::Create(locale));
  if (!lookup) {
    std::fprintf(stderr, "speak_words: the dictionary resources could not be loaded\n");
    return 1;
  }
  std::unique_ptr<SLPronouncer> pronouncer(SLPronouncer::Create(locale, lookup.get()));
  std::unique_ptr<SLElementNames> names(SLElementNames::Create(locale));
  if (!pronouncer || !names) return 1;

  // One pipeline per text; the text source must outlive it.
  ObString string = ObStringCreateWithCString(text);
  SLObStringTextSource source(string);
  ObRelease(string);
  std::unique_ptr<SLLexer> lexer(SLLexer::Create(&source, lookup.get(), pronouncer.get(), locale, 0));
  ObRelease(locale);
  if (!lexer) return 1;

  while (SLToken* token = lexer->NextToken()) {
    if (SLTokenCountHomographs(token) > 0 && SLTokenGetClass(token) == ' ') {
      std::printf("%-12s", Utf8(SLTokenGetText(token)).c_str());
      for (unsigned char phoneme : SLTokenGetHomograph(token, 0)->fPhonemes)
        std::printf(" %s", names->PhonName(phoneme));
      std::printf("\n");
    }
    SLTokenRelease(token);
  }
  return 0;
}
