// Runs arbitrary rows and tokens through the tuple stage: the rows (keys,
// flags and constraint blobs, all taken from the input) are written as a
// tuple database, and the rest of the input becomes the words and
// punctuation the stage reads. Whatever the flags and constraints say, the
// stage must hand out every token it read, in order, and end.
//
//   make fuzz
//   build-fuzz/bin/fuzz_tuples build-fuzz/corpus-tuples
//
// Input: a row count byte, then per row a key length byte, the key, 8 bytes
// of flags, a blob length byte and the blob; then the tokens, separated by
// blanks (".", ",", ":", "?" and "!" alone are punctuation; a word's first
// byte picks its part of speech).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SLTestDictionaries.h"
#include "SLTestTokenStage.h"
#include "SLTuplesEng.h"
#include "SLTuplesWriter.h"

namespace {

const size_t kMaxRows = 16;
const size_t kMaxTokens = 64;

struct Reader {
  const uint8_t* fData;
  size_t fSize;
  size_t fAt = 0;
  bool Take(size_t n, std::string& out) {
    if (fSize - fAt < n) return false;
    out.assign((const char*)fData + fAt, n);
    fAt += n;
    return true;
  }
  int Byte() { return fAt < fSize ? fData[fAt++] : -1; }
};

SLTestResourceFolder& Folder() {
  static SLTestResourceFolder* folder = new SLTestResourceFolder;
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  SLTuplesWriter rows;
  const int count = in.Byte();
  for (int r = 0; r < count && (size_t)r < kMaxRows; ++r) {
    std::string key, flags, blob;
    const int keyLength = in.Byte();
    if (keyLength < 0 || !in.Take((size_t)keyLength, key) || !in.Take(8, flags)) return 0;
    const int blobLength = in.Byte();
    if (blobLength < 0 || !in.Take((size_t)blobLength, blob)) return 0;
    long long value = 0;
    for (int i = 0; i < 8; ++i) value = value << 8 | (unsigned char)flags[(size_t)i];
    if (key.find('*') != std::string::npos)
      rows.AddAbstract(key, value, std::vector<unsigned char>(blob.begin(), blob.end()));
    else
      rows.Add(key, value);
  }
  std::vector<unsigned char> database;
  if (!rows.Write(database) || !Folder().WriteFile("TuplesEng", database)) return 0;

  SLTestTokenStage* source = new SLTestTokenStage;
  std::string rest((const char*)data + in.fAt, size - in.fAt);
  size_t tokens = 0;
  for (size_t at = 0; at < rest.size() && tokens < kMaxTokens; ++tokens) {
    size_t end = rest.find(' ', at);
    if (end == std::string::npos) end = rest.size();
    const std::string text = rest.substr(at, end - at);
    at = end + 1;
    const bool punct = text.size() == 1 && std::string(".,:?!").find(text[0]) != std::string::npos;
    SLToken* t = source->Add(punct ? (text + " ").c_str() : text.c_str(), punct ? SLToken::kPunct : SLToken::kAlpha);
    if (!punct && !text.empty()) SLTestAddHomograph(t, "Word AA", 1u << ((unsigned char)text[0] % 24));
  }
  const size_t given = source->fTokens.size();
  std::unique_ptr<SLTuplesEng> stage(new SLTuplesEng(source));
  size_t words = 0;
  while (SLToken* t = stage->NextToken()) {
    if (t->fType != SLToken::kCommand) ++words;  // ToBI commands come on top
    delete t;
  }
  if (words != given) abort();
  return 0;
}
