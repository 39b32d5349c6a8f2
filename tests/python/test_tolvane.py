"""The Python module tolvane: tokens with their readings, the command's
phoneme and IPA lines, lookups, threads and processes."""
import concurrent.futures
import multiprocessing
import os
import subprocess

import pytest

import tolvane

SENTENCE = "Dr. Smith paid $5.50 on 3/4/2020."
TEXT = "Hello, world.\n\nDr. Smith paid $5.50 (cash).\nThe end"


def command(*arguments, text=None):
    return subprocess.run([os.environ["TOLVANE_COMMAND"], *arguments], input=text, capture_output=True,
                          text=True, check=True).stdout


def test_tokens_carry_readings_and_source_ranges():
    tokens = list(tolvane.tokens(SENTENCE))
    first = tokens[0]
    assert (first.type, first.text, first.start, first.end) == ("Alpha", "DR.", 0, 3)
    assert first.readings[0].phonemes[:2] == ["Word", "d"]
    assert "Noun" in first.readings[0].pos
    assert first.dict
    assert "HasLookup" in first.flags
    last = tokens[-1]
    assert (last.type, last.boundary, last.readings[0].pos) == ("Punct", "Decl", ["Punct"])
    words = [t.text.split("|")[0] for t in tokens if t.type == "Alpha"]
    assert words[:6] == ["DR.", "SMITH", "PAID", "FIVE", "DOLLARS", "AND"]


def test_ranges_count_code_points_past_characters_beyond_the_basic_plane():
    text = "\U0001F600 smile"
    smile = [t for t in tolvane.tokens(text) if t.text == "SMILE"][0]
    assert text[smile.start:smile.end] == "smile"


def test_embedded_commands_follow_the_delimiters():
    assert any(t.type == "Command" for t in tolvane.tokens("a [[rate 200]] b"))
    assert not any(t.type == "Command" for t in tolvane.tokens("a [[rate 200]] b", delim=None))
    assert any(t.type == "Command" for t in tolvane.tokens("a <rate 200> b", delim=("<", ">")))
    with pytest.raises(ValueError):
        tolvane.tokens("a", delim=("", "]]"))


def test_phonemes_and_ipa_are_the_commands_lines():
    assert tolvane.phonemes(TEXT) + "\n" == command("--phonemes", TEXT)
    assert tolvane.ipa(TEXT) + "\n" == command("--ipa", TEXT)
    assert tolvane.ipa("Hello, world!") == "həˈloʊ, ˈwɝld!"
    assert tolvane.phonemes("one\ntwo\n").count("\n") == 2


def test_phoneme_lines_read_back_to_the_same_phonemes():
    written = tolvane.phonemes(TEXT)
    back = [t for t in tolvane.tokens(written, behavior=2) if t.type == "PHON"]
    words = [t for t in tolvane.tokens(TEXT) if t.type == "Alpha"]
    assert len(back) == len(words)
    assert [t.readings[0].phonemes for t in back][:2] == [w.readings[0].phonemes for w in words][:2]
    assert command("--behavior", "2", "--phonemes", text=written + "\n") == written + "\n"


def test_lookup_gives_the_main_set_then_the_fallback():
    readings = tolvane.lookup("record")
    sets = [r.set for r in readings]
    assert sets[0] == "main" and sets[-1] == "fallback"
    assert sets == sorted(sets, key=["main", "fallback"].index)
    assert readings[-1].dict == "CART"
    assert all(r.phonemes[0] == "Word" for r in readings)


def test_threads_read_alike():
    texts = [f"Line {i}: the {i} cats paid ${i}.50 on {i % 12 + 1}/4." for i in range(64)]
    expected = [tolvane.ipa(t) for t in texts]
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        assert list(pool.map(tolvane.ipa, texts)) == expected
        assert [len(x) for x in pool.map(lambda t: list(tolvane.tokens(t)), texts)] == \
            [len(list(tolvane.tokens(t))) for t in texts]


def test_processes_read_alike():
    texts = ["The first line.", "A second, longer line of text.", "3 cats."] * 4
    with multiprocessing.get_context("fork").Pool(3) as pool:
        assert pool.map(tolvane.phonemes, texts, chunksize=2) == [tolvane.phonemes(t) for t in texts]


def test_reprs_name_the_token():
    token = next(iter(tolvane.tokens("Hello")))
    assert repr(token).startswith("<tolvane.Token Alpha 'HELLO' 0:5 [Word h")
    assert tolvane.unicode_version and tolvane.__version__


def test_tokens_travel_between_processes():
    import pickle
    tokens = list(tolvane.tokens(SENTENCE))
    back = pickle.loads(pickle.dumps(tokens))
    assert [(t.text, t.start, t.end, [r.phonemes for r in t.readings]) for t in back] == \
        [(t.text, t.start, t.end, [r.phonemes for r in t.readings]) for t in tokens]
