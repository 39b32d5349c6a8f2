// Locales, identified by strings such as "en_US" or "fr_FR".
#pragma once

#include "ObBase.h"

OB_EXTERN_C_BEGIN

ObLocale ObLocaleCreate(const char* identifier);
ObString ObLocaleGetIdentifier(ObLocale locale);    // borrowed
ObString ObLocaleGetLanguageCode(ObLocale locale);  // borrowed: "en" for "en_US"
ObString ObLocaleGetCountryCode(ObLocale locale);   // borrowed: "US", or the empty string

OB_EXTERN_C_END
