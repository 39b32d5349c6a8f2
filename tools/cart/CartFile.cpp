#include "CartFile.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "CartLabels.h"
#include "ObBase.h"
#include "ObBundle.h"
#include "ObLocale.h"
#include "ObString.h"
#include "SLCartDict.h"
#include "SLCartWriter.h"
#include "SLSplitCartDict.h"
#include "SLWordBuilder.h"

namespace cart {

namespace {

// Question nodes are numbered in the trees' depth-first order over the
// internal nodes; a branch to a leaf carries the leaf's label.
SLCartWriter::Tree ToWriterTree(const Tree& tree, char letter, const std::vector<unsigned>& setIndex) {
  const std::vector<TreeNode>& nodes = tree.Nodes();
  std::vector<unsigned> index(nodes.size(), 0);
  unsigned q = 0;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].position >= 0) index[i] = q++;
  auto branch = [&](int child) {
    return nodes[child].position >= 0 ? SLCartWriter::Node(index[child])
                                      : SLCartWriter::Leaf(nodes[child].label);
  };
  SLCartWriter::Tree out;
  out.fLetter = letter;
  out.fDefaultLabel = nodes.empty() ? kNullLabel : nodes[0].label;
  for (const TreeNode& t : nodes)
    if (t.position >= 0)
      out.fNodes.push_back({unsigned(t.position), setIndex[t.set], branch(t.yes), branch(t.no)});
  return out;
}

// Records the phonemes of each homograph it is told about.
class PhonemeCollector : public SLWordBuilder {
public:
  void BeginWord() override { fHomographs.clear(); }
  void BeginHomograph() override {
    SLWordBuilder::BeginHomograph();
    fHomographs.emplace_back();
  }
  void AddPhoneme(unsigned char phoneme) override {
    if (!fHomographs.empty()) fHomographs.back().push_back(phoneme);
  }
  std::vector<std::vector<unsigned char>> fHomographs;
};

bool CollectHomograph(SLDictionary* dict, const std::string& word, size_t homograph,
                      std::vector<unsigned char>* phonemes) {
  PhonemeCollector collector;
  if (!dict->Lookup(word.data(), word.size(), &collector, nullptr)) return false;
  if (collector.fHomographs.size() <= homograph) return false;
  *phonemes = collector.fHomographs[homograph];
  return true;
}

}  // namespace

bool SerializeModel(const CartModel& model, std::vector<unsigned char>* bytes, std::string* error) {
  SLCartWriter writer(kNullLabel, model.window);
  std::vector<unsigned> setIndex;
  for (size_t i = 0; i < model.sets.masks.size(); ++i)
    setIndex.push_back(writer.AddQuestionSet(model.sets.Bytes(i)));
  for (size_t t = 0; t < model.trees.size(); ++t) {
    if (!writer.AddTree(ToWriterTree(model.trees[t], char('a' + t), setIndex))) {
      *error = writer.Error();
      return false;
    }
  }
  bytes->clear();
  if (!writer.Write(*bytes)) {
    *error = writer.Error();
    return false;
  }
  return true;
}

namespace {

// The English tree dictionary over a file, or null when the reader refuses it.
SLCartDict* OpenDictionary(const std::string& path) {
  ObString p = ObStringCreateWithCString(path.c_str());
  ObURL url = ObURLCreateWithFileSystemPath(p);
  ObLocale en = ObLocaleCreate("en_US");
  SLCartDict* dict = url ? SLCartDict::Create(en, url) : nullptr;
  ObRelease(en);
  ObRelease(url);
  ObRelease(p);
  if (dict && !dict->IsValid()) {
    delete dict;
    dict = nullptr;
  }
  return dict;
}

}  // namespace

std::unique_ptr<TreeFile> TreeFile::Open(const std::string& path, const std::vector<unsigned char>& bytes,
                                         bool removeOnClose, std::string* error) {
  std::unique_ptr<TreeFile> file(new TreeFile);
  file->fPath = path;
  if (bytes.empty()) {
    file->fDict = OpenDictionary(path);
    if (!file->fDict) {
      *error = "the tree reader does not accept " + path;
      return nullptr;
    }
    return file;
  }
  // Written whole beside the path and read back from there; only trees the
  // reader accepts replace the file, so a failed run leaves it as it was.
  // The mapping survives the rename: the map cache knows files by inode.
  const std::string part = path + ".part";
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  out.close();
  if (!out) {
    unlink(part.c_str());
    *error = "cannot write " + path;
    return nullptr;
  }
  SLCartDict* dict = OpenDictionary(part);
  if (!dict) {
    unlink(part.c_str());
    *error = "the tree reader does not accept the trees written for " + path;
    return nullptr;
  }
  if (std::rename(part.c_str(), path.c_str()) != 0) {
    delete dict;
    unlink(part.c_str());
    *error = "cannot write " + path;
    return nullptr;
  }
  file->fDict = dict;
  file->fRemove = removeOnClose;
  return file;
}

TreeFile::~TreeFile() {
  // Unmap before the file goes: the map cache knows files by their inode.
  delete fDict;
  if (fRemove) unlink(fPath.c_str());
}

SplitLookup::SplitLookup(const TreeFile& names, const TreeFile& general)
    : fSplit(new SLSplitCartDict(names.Dictionary(), general.Dictionary())) {}

SplitLookup::~SplitLookup() {
  // The dictionaries belong to their files.
  fSplit->fNames = nullptr;
  fSplit->fGeneral = nullptr;
  delete fSplit;
}

bool SplitLookup::Lookup(const std::string& word, int homograph, std::vector<unsigned char>* phonemes) {
  return CollectHomograph(fSplit, word, homograph, phonemes);
}

bool LookupFirst(SLDictionary* dict, const std::string& word, std::vector<unsigned char>* phonemes) {
  return CollectHomograph(dict, word, 0, phonemes);
}

}  // namespace cart
