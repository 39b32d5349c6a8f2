// Finding the library's resource files.
#pragma once

#include "ObBase.h"

// The library's resource bundle, or none. Borrowed: callers do not release it.
// The folder is the first that exists of: the folder named by the environment
// variable TOLVANE_RESOURCES; the Resources folder of the build tree; the
// installed share/tolvane/Resources beside the library's prefix.
ObBundle SLGetTolvaneBundle();

// The URL of the resource named name followed by "Eng" (no type, no
// sub-folder), or none; the caller releases it. The third argument is unused.
ObURL CopyLocalizedResourceURL(ObBundle bundle, ObString name, ObString unused);
