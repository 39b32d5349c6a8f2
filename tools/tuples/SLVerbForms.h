// The forms a verb takes before its particle: the base, -s, -ed and -ing
// (by the regular spelling rules, or the irregular forms given). Candidates
// are generated liberally; the caller keeps those the dictionary lists.
#pragma once

#include <string>
#include <vector>

// Upper-case base; irregular: its irregular forms (upper case), which
// replace the regular past forms.
std::vector<std::string> SLVerbFormCandidates(const std::string& base, const std::vector<std::string>& irregular);
