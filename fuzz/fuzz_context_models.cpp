// Damaged model files of the context stage: each input becomes a tagger
// model or a homograph model, which is read and, when it checks out, asked
// to tag a run of words or to choose among a word's readings. Nothing may
// read outside the file's bytes, whatever they hold.
//
// The first input byte chooses the model (bit 0) and the mode (bit 7). In
// raw mode the rest of the input is the file. In patch mode the file is a
// well-formed one made by the writers and the rest of the input is a list
// of 4-byte edits (16-bit offset, 16-bit value written there), so that the
// mutations reach the tables behind the header.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SLHomographModel.h"
#include "SLHomographModelWriter.h"
#include "SLPOSEng.h"
#include "SLPOSTagger.h"
#include "SLPOSTaggerWriter.h"
#include "SLResourceCheck.h"

namespace {

const char* const sWords[] = {"THE", "DOG", "RUN", "TO", "ZORK", "RUN'S", "BASS", "RECORD", "A", ""};

std::vector<unsigned char> Written(bool tagger) {
  std::vector<unsigned char> bytes;
  std::string error;
  if (tagger) {
    SLPOSTaggerModel m;
    m.fTags = {{"nn", SLPOSEng::kNounMask, 0, 0, true}, {"vb", SLPOSEng::kVerbMask, 0, 0, true},
               {"punc", SLPOSEng::kPunctMask, 0, 0, false}};
    m.fStart1 = 0;
    m.fStart2 = m.fPunctTag = m.fNumberTag = 2;
    m.fTrigram.assign(27, -1.1);
    m.fBigram.assign(9, -1.1);
    m.fUnigram.assign(3, -1.1);
    m.fUnknownLower.assign(3, -5);
    m.fUnknownCapital.assign(3, -5);
    m.fWords["the"] = {{0, -1}};
    m.fWords["run"] = {{0, -2}, {1, -2}};
    SLWritePOSTagger(m, bytes, error);
  } else {
    SLHomographModelData m;
    m.fReach = {2, 2, 2};
    SLHomographModelData::Word& bass = m.fWords["BASS"];
    bass.fClasses = {{3, 4}, {5, 6}};
    bass.fWeights[SLHomographFeatures::Hash("b")] = {0.5, 0};
    bass.fWeights[SLHomographFeatures::Hash("bag=FISH")] = {0, 1};
    SLHomographModelData::Word& shared = m.fWords[SLHomographModel::kSharedKey];
    shared.fClasses = {{}, {}};
    shared.fKinds = {SLHomographModel::kNominal, SLHomographModel::kVerbal};
    shared.fWeights[SLHomographFeatures::Hash("w-1=TO")] = {-1, 1};
    SLWriteHomographModel(m, bytes, error);
  }
  if (bytes.size() >= SLResourceCheck::kTrailerSize) bytes.resize(bytes.size() - SLResourceCheck::kTrailerSize);
  return bytes;
}

void Exercise(const SLPOSTagger& tagger) {
  if (!tagger.IsValid()) return;
  std::vector<SLPOSTagger::Word> run;
  for (const char* w : sWords) {
    SLPOSTagger::Word word;
    word.fText = w;
    word.fLength = std::strlen(w);
    word.fPOS = SLPOSEng::kNounMask | SLPOSEng::kVerbMask;
    word.fCapitalised = run.size() % 2 == 1;
    run.push_back(word);
  }
  std::vector<unsigned char> tags(run.size());
  tagger.TagWords(run.data(), run.size(), true, tags.data());
  tagger.TagWords(run.data(), run.size(), false, tags.data());
  for (unsigned char t : tags)
    if (t < tagger.TagCount()) (void)tagger.TagInfo(t).fName.size();
}

void Exercise(const SLHomographModel& model) {
  const std::vector<uint32_t> features = {SLHomographFeatures::Hash("b"), SLHomographFeatures::Hash("w-1=TO"),
                                          SLHomographFeatures::Hash("bag=FISH"), 0u, 0xFFFFFFFFu};
  for (const char* w : sWords) {
    SLHomographModel::Word word;
    if (!model.Find(w, word)) continue;
    const uint32_t c = model.Choose(word, features, 2);
    if (c < word.fClassCount) (void)model.ClassPhonemes(word, c).size();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool tagger = (data[0] & 1) != 0;
  std::vector<unsigned char> file;
  if (data[0] & 0x80) {
    file = Written(tagger);
    for (size_t i = 1; i + 4 <= size; i += 4) {
      const size_t at = ((size_t)data[i] << 8 | data[i + 1]) % (file.size() ? file.size() : 1);
      if (at + 1 < file.size()) {
        file[at] = data[i + 2];
        file[at + 1] = data[i + 3];
      }
    }
  } else {
    file.assign(data + 1, data + size);
  }
  if (tagger) {
    SLPOSTagger model(file.data(), file.size());
    Exercise(model);
  } else {
    SLHomographModel model(file.data(), file.size());
    Exercise(model);
  }
  return 0;
}
