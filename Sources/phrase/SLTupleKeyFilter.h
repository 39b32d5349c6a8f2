// Which beginnings the keys of a tuple table have. Made once when the
// database opens, it answers most lookups without asking SQLite: a key whose
// first two elements begin no row of the table cannot be one. It keeps
// 64-bit hashes, so an answer of "may hold" can be wrong (then the query
// runs and finds nothing) but "cannot hold" never is.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class SLTupleKeyFilter {
public:
  // A filter that lets every key through, as before it is filled.
  void PassEverything();
  // Filling: Add every key of the table, then Seal.
  void Begin();
  void Add(std::string_view key);
  void Seal();

  bool MayHold(std::string_view key) const;

  // The key up to its second "_" (its first two elements), or all of it.
  static std::string_view Lead(std::string_view key);

private:
  static std::uint64_t Hash(std::string_view text);

  bool fPassEverything = true;
  std::vector<std::uint64_t> fLeads;  // sorted hashes of every key's lead
};
