/*
 * Spells candidate inflections of an upper-case verb from its last letters. The suffix rules
 * append to one list, whose entries behind the base are then sorted, with repeats among them
 * dropped.
 */
#include "SLVerbForms.h"

#include <algorithm>

namespace {

bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

// A closing consonant after a single vowel may be doubled (STOP: STOPPED).
bool MayDouble(const std::string& b) {
  const size_t n = b.size();
  // STOP passes on T, O, P; LOOK fails because two vowels precede the K, and SHOW because of its
  // W.
  return n >= 3 && !IsVowel(b[n - 1]) && b[n - 1] != 'W' && b[n - 1] != 'X' && b[n - 1] != 'Y' && IsVowel(b[n - 2]) &&
         !IsVowel(b[n - 3]);
}

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() > t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

std::vector<std::string> SLVerbFormCandidates(const std::string& b, const std::vector<std::string>& irregular) {
  std::vector<std::string> forms = {b, b + "S", b + "ING"};
  const bool consonantY = EndsWith(b, "Y") && b.size() >= 2 && !IsVowel(b[b.size() - 2]);
  if (EndsWith(b, "S") || EndsWith(b, "X") || EndsWith(b, "Z") || EndsWith(b, "CH") || EndsWith(b, "SH") ||
      EndsWith(b, "O"))
    forms.push_back(b + "ES");
  if (consonantY) forms.push_back(b.substr(0, b.size() - 1) + "IES");
  // The plain -ING form stays in the list, so DIE yields DIEING and DYING, MAKE yields MAKEING and
  // MAKING.
  if (EndsWith(b, "IE")) forms.push_back(b.substr(0, b.size() - 2) + "YING");
  else if (EndsWith(b, "E") && !EndsWith(b, "EE")) forms.push_back(b.substr(0, b.size() - 1) + "ING");
  if (MayDouble(b)) forms.push_back(b + b.back() + "ING");
  if (irregular.empty()) {
    if (EndsWith(b, "E")) forms.push_back(b + "D");
    else if (consonantY) forms.push_back(b.substr(0, b.size() - 1) + "IED");
    else forms.push_back(b + "ED");
    if (MayDouble(b)) forms.push_back(b + b.back() + "ED");
  }
  forms.insert(forms.end(), irregular.begin(), irregular.end());
  // Sorting starts at the second entry to keep the base first; unique drops only neighbours, so it
  // needs the sorted order.
  std::sort(forms.begin() + 1, forms.end());
  forms.erase(std::unique(forms.begin() + 1, forms.end()), forms.end());
  return forms;
}
