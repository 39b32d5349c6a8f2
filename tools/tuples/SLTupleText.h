// Reads the curated rows of data/tuples/ (data/tuples/README.md describes
// the format): sections "[kind]", then one expression a line, its words in
// upper case separated by blanks, optionally "|" and attributes.
//
//   [compound]
//   ICE CREAM
//   [phrase]
//   IN FRONT OF | pos=prep
//   WHAT FOR . | pos=adv 2:citfunc
//   [pattern]
//   MR. * | 1:deaccent 2:tag=Name
#pragma once

#include <string>
#include <vector>

#include "SLTupleRow.h"

class SLTupleText {
public:
  // Adds the rows of a file; false with a message naming the file and the
  // line when the file cannot be read or a line is malformed.
  bool ReadFile(const std::string& path, const std::string& name);
  bool ReadText(const std::string& text, const std::string& name);

  const std::vector<SLTupleRow>& Rows() const { return fRows; }
  const std::string& Error() const { return fError; }

private:
  bool ReadLine(const std::string& line, const std::string& origin);
  bool ReadWords(const std::string& text, std::vector<std::string>& words, std::string& why) const;
  bool ReadAttribute(const std::string& attribute, SLTupleRow& row, std::string& why) const;
  bool ReadElementItem(const std::string& item, SLTupleRow& row, size_t element, std::string& why) const;

  bool fHasKind = false;
  SLTupleKind fKind = SLTupleKind::kCollocation;
  std::vector<SLTupleRow> fRows;
  std::string fError;
};
