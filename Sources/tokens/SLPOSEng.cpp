#include "SLPOSEng.h"

// Codes 22-30 are unused and named "".
const char* const SLPOSEng::sName[kCount] = {
    "Noun", "Verb", "Vbe", "Vhave", "Ving", "Vpast", "Adj", "Prep",
    "Vaux", "Interj", "Conj", "CConj", "Interr", "Det", "Adv", "Inf",
    "Pron", "Quant", "Contr", "VPart", "SubjPron", "ObjPron", "", "",
    "", "", "", "", "", "", "", "Punct",
};
