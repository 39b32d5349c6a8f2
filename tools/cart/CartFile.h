// Writing the trained trees with the shared tree-file writer, and opening a
// written file with the library's own reader, so that scores are measured
// through the lookup that users get.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CartTree.h"

class SLDictionary;
class SLSplitCartDict;

namespace cart {

struct CartModel {
  int window = 9;
  QuestionSets sets;
  std::vector<Tree> trees;  // one per letter a-z
};

// False with a message when the writer refuses the model.
bool SerializeModel(const CartModel& model, std::vector<unsigned char>* bytes, std::string* error);

// A tree file on disk opened with SLCartDict::Create for an English locale.
// The file stays while the dictionary maps it; with removeOnClose it is
// deleted after the dictionary.
class TreeFile {
public:
  ~TreeFile();
  // Writes the bytes to path (unless they are empty, then path is only
  // opened) and opens it.
  static std::unique_ptr<TreeFile> Open(const std::string& path, const std::vector<unsigned char>& bytes,
                                        bool removeOnClose, std::string* error);
  SLDictionary* Dictionary() const { return fDict; }

private:
  TreeFile() = default;
  std::string fPath;
  bool fRemove = false;
  SLDictionary* fDict = nullptr;
};

// The pair as the fallback dictionary set uses it, over two open files that
// keep their own dictionaries.
class SplitLookup {
public:
  SplitLookup(const TreeFile& names, const TreeFile& general);
  ~SplitLookup();
  // The phonemes of homograph 0 (general) or 1 (name); false when the
  // lookup fails or gives fewer homographs.
  bool Lookup(const std::string& word, int homograph, std::vector<unsigned char>* phonemes);

private:
  SLSplitCartDict* fSplit;
};

// One dictionary alone: the phonemes of its first homograph.
bool LookupFirst(SLDictionary* dict, const std::string& word, std::vector<unsigned char>* phonemes);

}  // namespace cart
