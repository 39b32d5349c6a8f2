// Resource bundles (a folder of resource files), file URLs and preferences.
#pragma once

#include "ObBase.h"

OB_EXTERN_C_BEGIN

// A file URL made from a POSIX path.
ObURL ObURLCreateWithFileSystemPath(ObString path);
ObString ObURLCopyFileSystemPath(ObURL url);

// A bundle over a folder; null when the folder does not exist.
ObBundle ObBundleCreateWithPath(ObString folder);
// The bundle registered under an identifier, or null. Borrowed.
ObBundle ObBundleGetBundleWithIdentifier(ObString identifier);
// Registers a bundle under an identifier (the registry keeps a reference).
void ObBundleRegister(ObString identifier, ObBundle bundle);
ObString ObBundleGetPath(ObBundle bundle);  // borrowed
// The URL of the resource file name[.type] in [subfolder/], or null when absent.
ObURL ObBundleCopyResourceURL(ObBundle bundle, ObString name, ObString type, ObString subfolder);

// Preferences: only "Country" is known, read from the environment variable
// TOLVANE_COUNTRY. The application, user and host arguments are accepted for
// the interface's sake and ignored.
extern const ObString kObPreferencesAnyApplication;
extern const ObString kObPreferencesAnyUser;
extern const ObString kObPreferencesCurrentHost;
ObTypeRef ObPreferencesCopyValue(ObString key, ObString application, ObString user, ObString host);

OB_EXTERN_C_END
