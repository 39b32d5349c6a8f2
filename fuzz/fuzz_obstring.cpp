// Feeds arbitrary bytes to the string layer as UTF-8, as a Pascal string and
// as a format argument, and checks that conversions agree.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ObString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.c_str();  // up to the first NUL, as a C string is read

  ObString s = ObStringCreateWithCString(text.c_str());
  if (s == nullptr) abort();
  long length = ObStringGetLength(s);
  std::string utf8((size_t)length * 3 + 1, '\0');
  if (!ObStringGetCString(s, &utf8[0], (long)utf8.size())) abort();
  // Well-formed input is kept and read back byte for byte.
  const char* kept = ObStringGetCStringPtr(s);
  if (kept != nullptr && (std::strcmp(kept, text.c_str()) != 0 || std::strcmp(utf8.c_str(), kept) != 0)) abort();

  // Re-decoding the written UTF-8 gives the same units.
  ObString again = ObStringCreateWithCString(utf8.c_str());
  if (ObStringCompare(s, again, 0) != kObCompareEqualTo) abort();

  // A string of the raw units, including lone surrogates, still converts.
  std::u16string units;
  for (size_t i = 0; i + 1 < size; i += 2) units.push_back((char16_t)(data[i] | data[i + 1] << 8));
  ObString raw = ObStringCreateWithCharacters(reinterpret_cast<const UniChar*>(units.data()), (long)units.size());
  char small[16];
  ObStringGetCString(raw, small, sizeof small);

  unsigned char pascal[256];
  pascal[0] = (unsigned char)(size > 255 ? 255 : size);
  std::memcpy(pascal + 1, data, pascal[0]);
  ObString fromPascal = ObStringCreateWithPascalString(pascal);

  ObString formatted = ObStringCreateWithFormat("[%s|%@|%@]", text.c_str(), s, raw);
  ObMutableString m = ObStringCreateMutable(0);
  ObStringAppend(m, formatted);
  ObStringAppend(m, (ObString)m);
  if (ObStringGetLength((ObString)m) != 2 * ObStringGetLength(formatted)) abort();

  for (ObTypeRef o : {(ObTypeRef)s, (ObTypeRef)again, (ObTypeRef)raw, (ObTypeRef)fromPascal, (ObTypeRef)formatted,
                      (ObTypeRef)m}) {
    ObRelease(o);
  }
  return 0;
}
