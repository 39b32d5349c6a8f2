#include "SLTupleSet.h"

#include "SLPOSEng.h"
#include "SLTuplesImpl.h"
#include "SLVerbForms.h"

namespace {

const unsigned int kVerbForms = SLPOSEng::kVerbMask | SLPOSEng::kVpastMask | SLPOSEng::kVingMask;

// The key's beginnings of two elements or more, shortest first.
std::vector<std::string> Beginnings(const SLTupleRow& row) {
  std::vector<std::string> out;
  std::string key = row.fWords[0];
  for (size_t i = 1; i + 1 < row.fWords.size(); ++i) {
    key += '_' + row.fWords[i];
    out.push_back(key);
  }
  return out;
}

}  // namespace

void SLTupleSet::Add(const std::vector<SLTupleRow>& rows) {
  for (const SLTupleRow& row : rows) {
    if (row.fKind == SLTupleKind::kExclude) {
      fExcluded.insert(row.Key());
      continue;
    }
    if (row.fKind != SLTupleKind::kParticle) {
      AddOne(row);
      continue;
    }
    // The verb's forms that the dictionary lists as verbs, the base first.
    auto irregular = fIrregular.find(row.fWords[0]);
    const std::vector<std::string> none;
    for (const std::string& form : SLVerbFormCandidates(row.fWords[0], irregular == fIrregular.end() ? none : irregular->second)) {
      if (form != row.fWords[0] && !(fPOS(form) & kVerbForms)) continue;
      SLTupleRow inflected = row;
      inflected.fWords[0] = form;
      AddOne(inflected);
    }
  }
}

void SLTupleSet::AddOne(const SLTupleRow& row) {
  if (row.IsAbstract()) {
    fAbstract.push_back(row);
    return;
  }
  const std::string key = row.Key();
  if (fExcluded.count(key)) return;
  fFixed.emplace(key, row);  // an earlier source keeps its row
}

void SLTupleSet::Fill(SLTuplesWriter& writer) const {
  std::map<std::string, long long> fixed;
  for (const auto& entry : fFixed) fixed[entry.first] = entry.second.Flags();
  std::set<std::string> abstractBeginnings;
  auto begin = [&](const std::string& key) {
    if (key.find('*') != std::string::npos) abstractBeginnings.insert(key);
    else fixed[key] |= SLTuplesImpl::kGoesOn;
  };
  for (const auto& entry : fFixed)
    for (const std::string& b : Beginnings(entry.second)) begin(b);
  for (const SLTupleRow& row : fAbstract)
    for (const std::string& b : Beginnings(row)) begin(b);
  for (const auto& entry : fixed) writer.Add(entry.first, entry.second);
  // A beginning of an abstract key goes on whatever its tokens are, so it
  // is a row of its own, without constraints, before the key's other rows.
  for (const std::string& key : abstractBeginnings) writer.AddAbstract(key, SLTuplesImpl::kOnlyABeginning, {});
  for (const SLTupleRow& row : fAbstract) writer.AddAbstract(row.Key(), row.Flags(), SLTupleConstraintBytes(row.fConstraints));
}

std::map<SLTupleKind, size_t> SLTupleSet::Counts() const {
  std::map<SLTupleKind, size_t> counts;
  for (const auto& entry : fFixed) ++counts[entry.second.fKind];
  for (const SLTupleRow& row : fAbstract) ++counts[row.fKind];
  return counts;
}
