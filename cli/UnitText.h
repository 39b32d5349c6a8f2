// UTF-16 units, as tokens and text sources hold them, appended as UTF-8: a
// surrogate pair as one code point, a lone surrogate as its own 3 bytes.
#pragma once

#include <string>

void AppendUnitsUTF8(std::string& out, const unsigned short* units, long count);
