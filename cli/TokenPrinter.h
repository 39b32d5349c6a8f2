// The lines the tolvane command prints for a token: a plain line, or one
// JSON object (JSON Lines).
#pragma once

#include <string>

class SLElementNames;
class SLToken;

// Replace line with the token's line, line end included.
void FormatTokenLine(std::string& line, SLToken const* token, SLElementNames const& names);
void FormatTokenJson(std::string& line, SLToken const* token, SLElementNames const& names);
