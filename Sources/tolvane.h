// Tolvane: the English text front end of a speech synthesizer.
// This header includes every public header of the library; the headers
// listed in internal-headers.txt are the library's own and not installed.
#pragma once

// Platform object layer
#include "tokens/ObBase.h"
#include "tokens/ObBundle.h"
#include "tokens/ObContainers.h"
#include "tokens/ObLocale.h"
#include "tokens/ObString.h"

// Tokens, inventories, characters, client functions
#include "tokens/SLBnd.h"
#include "tokens/SLBndEng.h"
#include "tokens/SLChar.h"
#include "tokens/SLClient.h"
#include "tokens/SLElementNames.h"
#include "tokens/SLEmph.h"
#include "tokens/SLLocale.h"
#include "tokens/SLObArrayBuilder.h"
#include "tokens/SLPOSEng.h"
#include "tokens/SLPhonEng.h"
#include "tokens/SLTag.h"
#include "tokens/SLTagEng.h"
#include "tokens/SLToken.h"
#include "tokens/SLTokenPool.h"

// Lexer stages
#include "lexer/SLLexer.h"
#include "lexer/SLLexerBuffer.h"
#include "lexer/SLLexerChain.h"
#include "lexer/SLLexerImpl.h"
#include "lexer/SLLexerInstance.h"
#include "lexer/SLPhonemeParser.h"
#include "lexer/SLPipeline.h"
#include "lexer/SLStreamTextSource.h"
#include "lexer/SLTextSource.h"

// Post-lexer
#include "postlexer/SLPostLexer.h"
#include "postlexer/SLPostLexerEng.h"
#include "postlexer/SLPostLexerImpl.h"

// Dictionaries, word builders, map cache
#include "dictionaries/SLCartDict.h"
#include "dictionaries/SLCompressedDict.h"
#include "dictionaries/SLDictLookup.h"
#include "dictionaries/SLDictionary.h"
#include "dictionaries/SLDictionaryRecursion.h"
#include "dictionaries/SLEncyclopedia.h"
#include "dictionaries/SLMMapCache.h"
#include "dictionaries/SLMappedFileDict.h"
#include "dictionaries/SLPrefixDict.h"
#include "dictionaries/SLResourceCheck.h"
#include "dictionaries/SLResources.h"
#include "dictionaries/SLSplitCartDict.h"
#include "dictionaries/SLTmpLookup.h"
#include "dictionaries/SLTokenBuilder.h"
#include "dictionaries/SLUncompressedDict.h"
#include "dictionaries/SLWordBuilder.h"
#include "dictionaries/SLWordBuilderPhonemeProxy.h"
#include "dictionaries/SLWordBuilderProxy.h"

// Morphology
#include "morphology/SLFlatMorphRulesEng.h"
#include "morphology/SLMorph.h"
#include "morphology/SLMorphEng.h"
#include "morphology/SLMorphRules.h"
#include "morphology/SLMorphRulesEng.h"
#include "morphology/SLMorphTraits.h"
#include "morphology/SLPrefixMorphEng.h"
#include "morphology/SLTionRules.h"

// Pronouncer and dissecter
#include "pronouncer/SLDissecter.h"
#include "pronouncer/SLPronouncer.h"
#include "pronouncer/SLPronouncerEng.h"
#include "pronouncer/SLPronouncerImpl.h"
#include "pronouncer/SLSymbol.h"

// Phrase stages
#include "phrase/SLAgglomerate.h"
#include "phrase/SLAgglomerateEng.h"
#include "phrase/SLContextModels.h"
#include "phrase/SLContextWord.h"
#include "phrase/SLHomographChooser.h"
#include "phrase/SLHomographFeatures.h"
#include "phrase/SLHomographModel.h"
#include "phrase/SLModelFile.h"
#include "phrase/SLPOSTagger.h"
#include "phrase/SLPhraseWord.h"
#include "phrase/SLStemTracker.h"
#include "phrase/SLStemTrackerImpl.h"
#include "phrase/SLTupleConstraints.h"
#include "phrase/SLTupleDatabase.h"
#include "phrase/SLTupleKeyFilter.h"
#include "phrase/SLTuples.h"
#include "phrase/SLTuplesEng.h"
#include "phrase/SLTuplesImpl.h"

// Phoneme notation translation
#include "translator/SLIPATableEng.h"
#include "translator/SLIPAVariants.h"
#include "translator/SLIPAWriter.h"
#include "translator/SLPhonTranslator.h"
#include "translator/SLPhonTranslatorImpl.h"
#include "translator/SLPhonTranslatorTablesEng.h"
