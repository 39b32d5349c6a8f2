// Finding the library's resource files.
#pragma once

#include <string>

#include "ObBase.h"

// The library's resource bundle, or none. Borrowed: callers do not release it.
// The folder is the one named by the environment variable TOLVANE_RESOURCES
// when that is set (none when it is empty, missing or not a folder);
// otherwise the first that exists of the Resources folder of the build tree
// and the installed share/tolvane/Resources beside the library's prefix.
ObBundle SLGetTolvaneBundle();

// Why SLGetTolvaneBundle gives none ("TOLVANE_RESOURCES=/x: No such file or
// directory"), or "" when it gives a bundle.
std::string SLResourceFolderProblem();

// The URL of the resource named name followed by "Eng" (no type, no
// sub-folder), or none; the caller releases it. The third argument is unused.
ObURL CopyLocalizedResourceURL(ObBundle bundle, ObString name, ObString unused);
