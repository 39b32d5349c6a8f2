"""English text read as a speech synthesizer's front end reads it.

    import tolvane
    for token in tolvane.tokens("Dr. Smith paid $5.50."):
        print(token.text, token.readings[0].phonemes)
    tolvane.phonemes("Hello, world.")   # '_hAXl1OW, _w1AXrld.'
    tolvane.ipa("Hello, world.")        # 'həˈloʊ, ˈwɝld.'
    tolvane.lookup("record")            # every reading the dictionaries give

The dictionaries are loaded once per process, on first use; text is read
with the interpreter lock released, so threads read texts side by side.
The functions can be handed to a multiprocessing pool, and tokens and
readings pickled, to spread a large corpus over processes.
"""
from . import _tolvane
from ._tolvane import Reading, Token, TokenIterator, __version__, unicode_version

__all__ = ["tokens", "phonemes", "ipa", "lookup", "Token", "Reading", "unicode_version", "__version__"]


def _exported(function):
    # A Python function in this module in place of the extension's own, so
    # that pickle (and with it multiprocessing) finds it by name.
    def exported(*args, **kwargs):
        return function(*args, **kwargs)

    exported.__name__ = exported.__qualname__ = function.__name__
    exported.__doc__ = function.__doc__
    return exported


tokens = _exported(_tolvane.tokens)
phonemes = _exported(_tolvane.phonemes)
ipa = _exported(_tolvane.ipa)
lookup = _exported(_tolvane.lookup)
