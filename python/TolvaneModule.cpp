// The extension of the Python package tolvane (python/tolvane/__init__.py
// exports it): English text read as a speech synthesizer's front end reads it.
//
//   import tolvane
//   for token in tolvane.tokens("Dr. Smith paid $5.50."):
//       print(token.text, token.readings[0].phonemes)
//   tolvane.phonemes("Hello, world.")   # '_h1EHlOW, _w1AXrld.'
//   tolvane.ipa("Hello, world.")        # 'həˈloʊ, ˈwɝld.'
//   tolvane.lookup("record")            # every reading the dictionaries give
//
// The dictionaries are loaded once per process, on first use. Text is read
// with the interpreter lock released, so threads read texts side by side.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <mutex>
#include <new>
#include <stdexcept>

#include "LineWriter.h"
#include "ObString.h"
#include "PipelineResources.h"
#include "PythonTokens.h"
#include "SLChar.h"
#include "SLTextSource.h"
#include "TextWindow.h"
#include "WordLookup.h"

namespace py = pybind11;

namespace {

const char kLocale[] = "en_US";
const size_t kBatch = 256;  // tokens read per release of the interpreter lock

// The resources of the process, loaded on first use; a failed load is tried
// again on the next call.
PipelineResources const& Resources() {
  // The lock is held during the whole load, so a second thread waits and then finds the resources
  // ready instead of loading them again.
  static std::mutex sMutex;
  static std::unique_ptr<PipelineResources> sResources;
  std::lock_guard<std::mutex> lock(sMutex);
  if (!sResources) {
    // Loaded into a local first: if Load fails, sResources is still null and the next call starts
    // over. Once set it is never replaced, so the returned reference stays good.
    std::unique_ptr<PipelineResources> fresh(new PipelineResources());
    std::string error;
    if (!fresh->Load(kLocale, error)) throw std::runtime_error("tolvane: " + error);
    sResources = std::move(fresh);
  }
  return *sResources;
}

// Delimiters of embedded commands: a pair of strings of one or two
// characters, or None for no embedded commands.
void SetDelimiters(PipelineSettings& settings, py::object delim) {
  // Clearing all units first does two jobs: None leaves no delimiters, and a delimiter of one
  // character leaves its second unit 0.
  for (unsigned short& unit : settings.fDelim) unit = 0;
  if (delim.is_none()) return;
  auto pair = delim.cast<std::pair<std::u16string, std::u16string>>();
  const std::u16string* sides[2] = {&pair.first, &pair.second};
  for (int side = 0; side < 2; ++side) {
    const std::u16string& text = *sides[side];
    // Length is counted in UTF-16 units, and a delimiter that begins with U+0010 is refused too.
    if (text.empty() || text.size() > 2 || text[0] == 0x0010)
      throw py::value_error("delim: each delimiter has one or two characters");
    // The opening delimiter takes units 0 and 1, the closing one 2 and 3. "[[" and "]]" fill all
    // four; "<" and ">" give '<', 0, '>', 0.
    for (size_t i = 0; i < text.size(); ++i) settings.fDelim[2 * side + i] = text[i];
  }
}

// Inspects a Python object, so it must run while the interpreter lock is held.
PipelineSettings Settings(unsigned int options, unsigned int behavior, py::object delim) {
  PipelineSettings settings;
  settings.fOptions = options;
  settings.fBehavior = behavior;
  SetDelimiters(settings, delim);
  return settings;
}

// Lines of the text in a notation, one per line of the text; the result
// ends with a line end only where the text does.
std::string Lines(std::u16string const& text, LineWriter::Notation notation, PipelineSettings const& settings) {
  PipelineResources const& resources = Resources();
  // From here on only C++ data is touched. If something below throws, unwinding takes the lock
  // back before pybind11 turns the exception into a Python error.
  py::gil_scoped_release unlocked;
  // The window is given the whole text before the writer sees its first token.
  TextWindow window;
  window.Append((const unsigned short*)text.data(), text.size());
  ObString string = ObStringCreateWithCharacters((const UniChar*)text.data(), (long)text.size());
  SLObStringTextSource source(string);
  ObRelease(string);
  std::unique_ptr<SLLexer> lexer = resources.CreatePipeline(source, settings);
  if (!lexer) throw std::runtime_error("tolvane: the pipeline could not be built");
  LineWriter writer(notation, window);
  std::string out;
  while (std::unique_ptr<SLToken> token{lexer->NextToken()}) writer.Add(*token, out);
  // NextToken returns null at the end and on failure alike, so the loop alone cannot tell them
  // apart.
  if (lexer->Failed()) throw std::bad_alloc();  // MemoryError, not a cut text
  writer.Finish(out);
  // The last character of out is taken to be the line end of the last line. For "Hello" it is
  // removed; for "Hello" with a newline after it, it stays. An empty result is left alone, as
  // pop_back needs a character.
  if (!out.empty() && (text.empty() || text.back() != u'\n')) out.pop_back();
  return out;
}

// The iterator that tokens() returns.
class TokenIterator {
public:
  TokenIterator(std::u16string text, PipelineSettings const& settings)
      : fRun(new PythonTokenRun(Resources(), std::move(text), settings)) {
    // Checked at construction, so the error comes from the call to tokens() and not from the first
    // step of the loop.
    if (!fRun->Valid()) throw std::runtime_error("tolvane: the pipeline could not be built");
  }

  PythonToken Next() {
    // A new batch is read only when the last one is used up: with full batches, calls 1 to 256 are
    // served by one refill and call 257 starts the next. If the batch is still empty afterwards,
    // the text has ended.
    if (fNext == fBatch.size()) Refill();
    if (fNext == fBatch.size()) throw py::stop_iteration();
    // Moving out is fine because fNext steps past the record, which is not read again before the
    // batch is cleared.
    return std::move(fBatch[fNext++]);
  }

private:
  void Refill() {
    if (fBusy) throw py::value_error("tolvane: tokens iterator already running in another thread");
    fBatch.clear();
    fNext = 0;
    // After the end the batch stays empty, so every further call to Next raises StopIteration
    // again.
    if (!fMore) return;
    fBusy = true;
    {
      py::gil_scoped_release unlocked;
      // A false result may come with a partly filled batch. Next hands those tokens out first, and
      // only the refill after them stops at fMore.
      fMore = fRun->Take(kBatch, fBatch);
    }
    fBusy = false;
    // The pipeline and its text can go as soon as the last batch is in, since the records hold
    // copies.
    if (!fMore) fRun.reset();
  }

  std::unique_ptr<PythonTokenRun> fRun;
  std::vector<PythonToken> fBatch;
  size_t fNext = 0;
  bool fMore = true;
  bool fBusy = false;
};

// Shows the first reading only, as in <tolvane.Token Alpha 'CAT' 0:3 [Word k Stress1 AE t]>. The
// text goes through Python's own repr, which adds the quotes and escapes control characters.
std::string Repr(PythonToken const& token) {
  std::string phonemes;
  if (!token.fReadings.empty())
    for (std::string const& name : token.fReadings[0].fPhonemes) phonemes += (phonemes.empty() ? "" : " ") + name;
  return "<tolvane.Token " + token.fType + " " + py::repr(py::str(token.fText)).cast<std::string>() + " " +
         std::to_string(token.fStart) + ":" + std::to_string(token.fEnd) + " [" + phonemes + "]>";
}

// Tokens travel between processes (a pool's results) as tuples of their fields.
py::tuple TokenState(PythonToken const& t) {
  // The order here is the pickle format: TokenFromState reads the fields back by position, so both
  // must change together. The readings travel as Reading objects, which have their own pickle
  // support.
  return py::make_tuple(t.fType, t.fText, t.fStart, t.fEnd, t.fBoundary, t.fEmphasis, t.fDict, t.fTuple, t.fFlags,
                        t.fReadings, t.fChosen);
}

PythonToken TokenFromState(py::tuple state) {
  // The count is checked before any field is read by index; a new field in TokenState has to raise
  // it.
  if (state.size() != 11) throw std::runtime_error("tolvane: not the state of a token");
  PythonToken t;
  t.fType = state[0].cast<std::string>();
  t.fText = state[1].cast<std::string>();
  t.fStart = state[2].cast<long>();
  t.fEnd = state[3].cast<long>();
  t.fBoundary = state[4].cast<std::string>();
  t.fEmphasis = state[5].cast<std::string>();
  t.fDict = state[6].cast<std::string>();
  t.fTuple = state[7].cast<std::string>();
  t.fFlags = state[8].cast<std::vector<std::string>>();
  t.fReadings = state[9].cast<std::vector<PythonReading>>();
  t.fChosen = state[10].cast<bool>();
  return t;
}

// Flattens the answers into one list, keeping their order and that of the readings within each. An
// answer with several homographs gives several records with the same set and dictionary.
std::vector<PythonReading> Lookup(std::string const& word) {
  PipelineResources const& resources = Resources();
  std::vector<PythonReading> readings;
  for (WordReadings const& answer : LookUpWord(*resources.Lookup(), word))
    for (SLHomograph const* homograph : answer.fToken->fHomograph) {
      // Copies out of the homograph, which is reached through the answer's token, so that the
      // result outlives the answers.
      PythonReading reading = MakeReading(*homograph, resources.Names());
      reading.fSet = answer.fSet;
      reading.fDict = answer.fDict ? answer.fDict : "";
      readings.push_back(std::move(reading));
    }
  return readings;
}

}  // namespace

// The first argument has to match the name the compiled module is imported by, because it forms
// the name of the init function Python looks for.
PYBIND11_MODULE(_tolvane, m) {
  m.doc() = "English text read as a speech synthesizer's front end reads it: tokens with their readings, "
            "phonemes and IPA.";

  // Attributes are read-only, and pybind11 converts a vector to a new list at each access, so
  // changing that list in Python leaves the record as it was.
  py::class_<PythonReading>(m, "Reading", "One reading of a word: phonemes, parts of speech and tags.")
      .def_readonly("phonemes", &PythonReading::fPhonemes, "Phoneme names, such as ['Word', 'h', 'Stress1', 'EH']")
      .def_readonly("pos", &PythonReading::fPOS, "Part-of-speech names")
      .def_readonly("tags", &PythonReading::fTags, "Tag names")
      .def_readonly("dict", &PythonReading::fDict, "lookup(): the dictionary that answered")
      .def_readonly("set", &PythonReading::fSet, "lookup(): 'main' or 'fallback'")
      .def(py::pickle(
          [](PythonReading const& r) { return py::make_tuple(r.fPhonemes, r.fPOS, r.fTags, r.fDict, r.fSet); },
          [](py::tuple state) {
            // Aggregate initialization goes by declaration order: phonemes, parts of speech, tags,
            // dictionary, set. The tuple above uses the same order, and a field added to the
            // struct has to be added to both.
            return PythonReading{state[0].cast<std::vector<std::string>>(), state[1].cast<std::vector<std::string>>(),
                                 state[2].cast<std::vector<std::string>>(), state[3].cast<std::string>(),
                                 state[4].cast<std::string>()};
          }))
      .def("__repr__", [](PythonReading const& r) {
        std::string text = "<tolvane.Reading";
        for (std::string const& name : r.fPhonemes) text += " " + name;
        return text + ">";
      });

  py::class_<PythonToken>(m, "Token", "A token of the text with its readings, first reading first.")
      .def_readonly("type", &PythonToken::fType, "The token type, such as 'Alpha' or 'Punct'")
      .def_readonly("text", &PythonToken::fText, "The token's text as the pipeline made it (words in upper case)")
      .def_readonly("start", &PythonToken::fStart, "Where the token's source starts in the text (code points)")
      .def_readonly("end", &PythonToken::fEnd, "Where it ends: text[start:end] is what the token read")
      .def_readonly("boundary", &PythonToken::fBoundary, "The boundary after the token, '' for none")
      .def_readonly("emphasis", &PythonToken::fEmphasis, "The emphasis, '' for none")
      .def_readonly("dict", &PythonToken::fDict, "The dictionary that gave the readings")
      .def_readonly("tuple", &PythonToken::fTuple, "The multi-word expression mark: ' ', '<', '-' or '>'")
      .def_readonly("flags", &PythonToken::fFlags, "Flag names")
      .def_readonly("chosen", &PythonToken::fChosen, "True when the first reading was chosen in context")
      .def_readonly("readings", &PythonToken::fReadings, "The readings (list of Reading)")
      .def(py::pickle(&TokenState, &TokenFromState))
      .def("__repr__", &Repr);

  // Being its own iterator, it can be walked once; a second loop goes on where the first stopped.
  py::class_<TokenIterator>(m, "TokenIterator")
      .def("__iter__", [](TokenIterator& it) -> TokenIterator& { return it; })
      .def("__next__", &TokenIterator::Next);

  // Taken from a default PipelineSettings, so the Python default follows the C++ one.
  const unsigned int defaultOptions = PipelineSettings().fOptions;
  py::tuple defaultDelim = py::make_tuple("[[", "]]");
  m.def(
      "tokens",
      [](std::u16string text, unsigned int options, unsigned int behavior, py::object delim) {
        // Delimiters are checked and the pipeline is built at the call, so bad arguments raise
        // here. The iterator is moved to Python, as its unique_ptr member rules out a copy.
        return TokenIterator(std::move(text), Settings(options, behavior, delim));
      },
      py::arg("text"), py::arg("options") = defaultOptions, py::arg("behavior") = 0,
      py::arg("delim") = defaultDelim,
      "Yields the tokens of text. options and behavior are the pipeline's options and behaviour words "
      "(as the command's --options and --behavior); delim the delimiters of embedded commands, None for none.");
  // phonemes() and ipa(): the command's --phonemes and --ipa lines.
  const struct {
    const char* fName;
    LineWriter::Notation fNotation;
    const char* fDoc;
  } lineFunctions[] = {
      {"phonemes", LineWriter::kPhonemeInput,
       "Each word's first reading in the phoneme-input notation, one line per line of text, punctuation kept "
       "(as tolvane --phonemes)."},
      {"ipa", LineWriter::kIPA,
       "Each word's first reading in IPA, one line per line of text, punctuation kept (as tolvane --ipa)."}};
  for (const auto& function : lineFunctions) {
    // A local copy for the lambda to capture by value: the table is gone once the module is set
    // up, but the function lives on.
    const LineWriter::Notation notation = function.fNotation;
    m.def(
        function.fName,
        [notation](std::u16string const& text, unsigned int options, py::object delim) {
          // These two functions take no behavior argument and pass 0 for it.
          return Lines(text, notation, Settings(options, 0, delim));
        },
        py::arg("text"), py::arg("options") = defaultOptions, py::arg("delim") = defaultDelim, function.fDoc);
  }
  // The word arrives as UTF-8, unlike the texts above, which arrive as UTF-16.
  m.def("lookup", &Lookup, py::arg("word"),
        "Every reading the dictionaries give for word: the main set's, then the letter-to-sound fallback's, "
        "each naming its dictionary.");
  m.attr("unicode_version") = py::str(SLChar::sUnicodeVersion);
  m.attr("__version__") = py::str(TOLVANE_VERSION);
}
