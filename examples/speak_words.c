/* Reads a text with the whole pipeline through the library's C functions
   and prints each word with the phonemes of its first reading, in the
   phoneme-input notation (the spelling that [[inpt PHON]] reads back):

     speak_words_c "Dr. Smith paid $5.50."
     DR.          _d1AAktAXr
     ...

   Build it against an installed Tolvane with CMake (see CMakeLists.txt
   here) or with pkg-config:
     cc speak_words.c $(pkg-config --cflags --libs tolvane) */
#include <stdio.h>

#include "ObContainers.h"
#include "ObLocale.h"
#include "ObString.h"
#include "SLClient.h"
#include "SLPipeline.h"

int main(int argc, char** argv) {
  const char* text = argc > 1 ? argv[1] : "Dr. Smith paid $5.50 on 3/4/2020.";
  ObLocale locale = ObLocaleCreate("en_US");
  SLDictLookup* lookup = SLDictLookupCreateForLocale(locale);
  SLPronouncer* pronouncer = lookup ? SLPronouncerCreateForLocale(locale, lookup) : NULL;
  SLElementNames* names = SLElementNamesCreateForLocale(locale);
  ObString string = ObStringCreateWithCString(text);
  SLPipeline* pipeline = pronouncer ? SLPipelineCreate(string, lookup, pronouncer, locale, 0) : NULL;
  SLToken* token;
  int status = 0;

  if (!pipeline || !names) {
    fprintf(stderr, "speak_words_c: the dictionary resources could not be loaded\n");
    status = 1;
  }
  while (pipeline && (token = SLPipelineCreateNextToken(pipeline)) != NULL) {
    if (SLTokenCountHomographs(token) > 0 && SLTokenGetClass(token) == ' ') {
      char word[256];
      ObData phonemes = SLHomographGetPhonemes(SLTokenGetHomograph(token, 0));
      const unsigned char* codes = ObDataGetBytePtr(phonemes);
      long i, count = ObDataGetLength(phonemes);

      if (!ObStringGetCString(SLTokenGetText(token), word, sizeof word)) word[0] = '\0';
      printf("%-12s ", word);
      for (i = 0; i < count; ++i) printf("%s", SLElementNamesGetPhonemeText(names, codes[i]));
      printf("\n");
    }
    SLTokenRelease(token);
  }

  SLPipelineRelease(pipeline);
  ObRelease(string);
  SLElementNamesRelease(names);
  SLPronouncerRelease(pronouncer);
  SLDictLookupRelease(lookup);
  ObRelease(locale);
  return status;
}
