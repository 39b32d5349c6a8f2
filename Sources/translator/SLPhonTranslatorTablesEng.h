// The English rule tables of the phoneme translator: IPA (source bytes are
// the UTF-8 of the IPA text) and the dictionary respelling notation. Each
// table is sorted by first source byte; within one first byte the rows are
// in the order in which they are tried, longer sources before shorter ones.
// Both indexes cover the bytes below kSLPhonTranslatorEngByteCount.
//
//   SLPhonTranslator::Create(sSLIPAMapEngRules, kSLPhonTranslatorEngByteCount,
//                            sSLIPAMapEngIndex);
#pragma once

#include "SLPhonTranslator.h"

enum : unsigned long {
  kSLPhonTranslatorEngByteCount = 207,  // bytes at or above this have no rules
  kSLIPAMapEngRuleCount = 74,
  kSLOxAmMapEngRuleCount = 52
};

extern const SLPhonTranslator::Rule sSLIPAMapEngRules[kSLIPAMapEngRuleCount];
extern const short sSLIPAMapEngIndex[kSLPhonTranslatorEngByteCount + 1];
extern const SLPhonTranslator::Rule sSLOxAmMapEngRules[kSLOxAmMapEngRuleCount];
extern const short sSLOxAmMapEngIndex[kSLPhonTranslatorEngByteCount + 1];
