// Every dissecter operation and every reader of the pronouncer over one token
// whose text is the input (UTF-8), with flags taken from the first bytes. The
// dictionary knows every upper-case word, so each reader goes all the way.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "SLDictLookup.h"
#include "SLDissecter.h"
#include "SLEncyclopedia.h"
#include "SLPronouncer.h"
#include "SLTestFixtureDictionaries.h"
#include "SLWordBuilder.h"

namespace {

// The list holds owning pointers, so each token is deleted before the list is cleared. The emptied
// list can then go to the next reader without dangling entries.
void Drop(SLTokenList& list) {
  for (SLToken* t : list) delete t;
  list.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The dictionaries, pronouncer and dissecter are built on the first input only and kept for the
  // life of the process, so later inputs pay just for the reading.
  static SLDictLookup* lookup = [] {
    auto* main = new SLEncyclopedia();
    SLTestAnyWordDictionary* dict = new SLTestAnyWordDictionary("Fuzz");
    main->PushBack(dict);
    return new SLDictLookup(main, new SLEncyclopedia(), dict, nullptr);
  }();
  static SLPronouncer* pronouncer = SLCreatePronouncerEng(lookup);
  static SLDissecter dissecter(pronouncer);
  // Four header bytes are needed. Exactly four is still an input, one with empty text.
  if (size < 4) return 0;
  // The first byte is the lowest: bytes 01 02 03 give the flags 0x030201.
  unsigned int flags = (unsigned)data[0] | ((unsigned)data[1] << 8) | ((unsigned)data[2] << 16);
  unsigned long readFlags = data[3];
  std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  // Cut at the first NUL, so that this string and the token text set from c_str() hold the same
  // characters.
  text = text.substr(0, std::strlen(text.c_str()));

  SLToken token(SLToken::kNumeric, flags);
  token.SetText(text.c_str());
  token.fLength = token.TextLength();
  ObRange all = ObRangeMake(0, token.TextLength());
  SLTokenList list;

  // DissectNumber fills this record, and PronounceMoney reads it again much further down, so the
  // dissection has to come first.
  SLDissecter::NumInfo number;
  dissecter.DissectNumber(&token, all, &number);
  // A longer integer part skips only this reader; the others still run. The last argument is the
  // low two bits of the fourth byte, 0 to 3.
  if (number.fIntegerPart.length <= 36) pronouncer->PronounceNumber(&token, list, number, readFlags, data[3] & 3);
  if (token.TextLength() <= 36) {
    pronouncer->PronounceInteger(&token, all, list, readFlags, 1);
    pronouncer->PronounceYear(&token, list, all, readFlags, 0);
  }
  pronouncer->PronounceDigits(&token, all, list, readFlags, 0);
  SLDissecter::UnitInfo unit;
  dissecter.DissectUnit(&token, &unit);
  // Works on the record DissectUnit has just filled, not on a fresh one.
  dissecter.DissectRoman(&token, &unit);
  SLDissecter::TimeInfo time;
  dissecter.DissectTime(&token, &time);
  pronouncer->PronounceTime(&token, list, time);
  pronouncer->PronounceElapsedTime(&token, list, time);
  SLDissecter::DateInfo date;
  dissecter.DissectDate(&token, &date);
  pronouncer->PronounceDate(&token, list, date);
  SLDissecter::GeoLocInfo geo;
  dissecter.DissectGeoLoc(&token, &geo);
  pronouncer->PronounceGeoLoc(&token, list, geo);
  SLDissecter::DottedNumberInfo dotted;
  dissecter.DissectDottedNumber(&token, &dotted);
  pronouncer->PronounceDottedNumber(&token, list, dotted);
  SLDissecter::NumericBulletInfo bullet;
  dissecter.DissectNumericBullet(&token, &bullet);
  pronouncer->PronounceNumericPair(&token, list);
  pronouncer->PronounceDimensions(&token, list);
  pronouncer->PronounceLegalSection(&token, list);
  pronouncer->PronouncePhoneNumber(&token, list);
  pronouncer->PronounceFraction(&token, list);
  // The readers above all share one list, which is emptied only here. From now on each group of
  // calls starts with an empty one.
  Drop(list);
  pronouncer->PronounceCharByChar(&token, list, readFlags);
  Drop(list);
  pronouncer->PronounceWordByWord(&token, list);
  Drop(list);
  pronouncer->PronounceURL(&token, list);
  Drop(list);
  SLToken currency(SLToken::kPunct, 0);
  currency.SetText("$");
  pronouncer->PronounceMoney(pronouncer->Symbol("$$"), &currency, &token, number,
                             (readFlags & 1) ? pronouncer->Symbol("+M") : nullptr, ObRangeMake(0, 1), kSLCapMixed,
                             list);
  pronouncer->PronounceRoman(&token, all, dissecter.EvaluateRoman(&token, all), list, readFlags, 0);
  Drop(list);

  // The frame over any row, and over the text taken as a key.
  unsigned long row = ((unsigned long)data[1] << 8 | data[2]) % 2100;
  // The remainder keeps the key in 0 to 2099: bytes 08 and 34 (hex) make 2100, which wraps to key
  // 0.
  SLSymbol const* symbol = pronouncer->SymbolByKey(row);
  pronouncer->AppendSymbol(symbol, list, 0, 1);
  pronouncer->AppendUnit(symbol, list, (data[0] & 1) != 0, ObRangeMake(0, 1));
  pronouncer->AppendUnitModifier(symbol, (char)data[3], (data[0] & 2) != 0, list, ObRangeMake(1, 1));
  pronouncer->AppendUnit(pronouncer->Symbol(text.c_str()), list, true, ObRangeMake(0, 2));
  // front() and back() need a token in the list. With just one, both calls edit the same token.
  if (!list.empty()) {
    pronouncer->MakePlural(list.back());
    pronouncer->MakePossessive(list.front());
  }
  Drop(list);
  return 0;
}
