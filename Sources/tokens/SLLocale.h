// The locale test that every locale-specific factory makes.
#pragma once

#include "ObBase.h"

// True when the locale's language code compares equal to "en".
bool SLIsEnglishLocale(ObLocale locale);
