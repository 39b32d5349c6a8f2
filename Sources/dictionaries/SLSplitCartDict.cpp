/*
 * Runs the names dictionary first, sets its first reading aside, lets the general dictionary
 * refill the same token, then appends the name reading last.
 */
#include "SLSplitCartDict.h"

#include "SLPOSEng.h"
#include "SLTag.h"
#include "SLTokenBuilder.h"

SLSplitCartDict::~SLSplitCartDict() {
  delete fNames;
  delete fGeneral;
}

bool SLSplitCartDict::Lookup(const char* text, unsigned long length, SLWordBuilder* builder, SLDictionary*) {
  if (!fNames || !builder) return false;
  SLTokenBuilder tb(builder, true);
  if (!fNames->Lookup(text, length, &tb, nullptr)) return false;
  SLToken* token = tb.WrappedToken();
  SLHomograph* name = nullptr;
  if (!token->fHomograph.empty()) {
    name = token->fHomograph.front();
    for (size_t i = 1; i < token->fHomograph.size(); ++i) delete token->fHomograph[i];
    // The kept reading must leave the token here: a BeginWord during the general lookup clears the
    // readings still in it.
    token->fHomograph.clear();
    name->fPOS = SLPOSEng::kNounMask;
    name->fTags.push_back(SLTag::kName);
  }
  if (fGeneral) fGeneral->Lookup(text, length, &tb, nullptr);
  if (name) token->fHomograph.push_back(name);
  tb.Forward();
  return true;
}
