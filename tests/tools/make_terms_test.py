#!/usr/bin/env python3
"""The terms generator refuses what the game cannot show: an empty cell, a placeholder lost or
added in a translation, a character its language's font cannot draw; the shipped table passes."""
import importlib.util
import pathlib
import subprocess
import sys
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[2] / "tools"
spec = importlib.util.spec_from_file_location("make_terms", TOOLS / "make_terms.py")
make_terms = importlib.util.module_from_spec(spec)
spec.loader.exec_module(make_terms)

LATIN = set(range(0x20, 0x250)) | set(range(0x400, 0x500)) | {0x2014}
CJK = LATIN | set(range(0x3000, 0xA000)) | set(range(0xAC00, 0xD7A4)) | set(range(0xFF00, 0xFFF0))
FONTS = ["Latin", "CJK", "Latin", "Latin", "Latin", "Latin", "CJK", "Latin", "CJK", "CJK", "Latin"]
GOOD = ["Gift from {[FriendNick]} ({0})", "{[FriendNick]}님의 선물 ({0})", "Regalo de {[FriendNick]} ({0})",
        "Presente de {[FriendNick]} ({0})", "Cadeau de {[FriendNick]} ({0})", "Подарок от {[FriendNick]} ({0})",
        "{[FriendNick]}さんからのプレゼント（{0}）", "Geschenk von {[FriendNick]} ({0})", "来自{[FriendNick]}的礼物（{0}）",
        "來自{[FriendNick]}的禮物（{0}）", "{[FriendNick]} hediyesi ({0})"]


def check(texts):
    terms = [("System/GlobalFont", FONTS), ("UI/Gift", texts)]
    return make_terms.problems(terms, {"Latin": LATIN, "CJK": CJK}.get)


def with_cell(language, text):
    texts = list(GOOD)
    texts[make_terms.LANGUAGES.index(language)] = text
    return texts


class Problems(unittest.TestCase):
    def test_a_complete_term_passes(self):
        self.assertEqual(check(GOOD), [])
        self.assertEqual(check(with_cell("de-DE", "Geschenk von {[FriendNick]}\n({0})")), [])

    def test_each_fault_is_named(self):
        cases = [
            ("removed cell", with_cell("ja", ""), "UI/Gift: no ja text"),
            ("blank cell", with_cell("tr", "  "), "UI/Gift: no tr text"),
            ("lost placeholder", with_cell("fr-FR", "Cadeau de {[FriendNick]}"), "the fr-FR text has placeholders"),
            ("renamed placeholder", with_cell("ru", "Подарок от {[Friend]} ({0})"), "the ru text has placeholders"),
            ("added placeholder", with_cell("es-ES", "Regalo de {[FriendNick]} ({0}) {1}"),
             "the es-ES text has placeholders"),
            ("character without a glyph", with_cell("ru", "Подарок от {[FriendNick]} ({0}) 선물"),
             "Latin cannot draw '선물' of the ru text"),
        ]
        for name, texts, expected in cases:
            with self.subTest(name):
                found = check(texts)
                self.assertEqual(len(found), 1, found)
                self.assertIn(expected, found[0])

    def test_a_missing_font_is_reported_not_passed(self):
        found = make_terms.problems([("System/GlobalFont", FONTS), ("UI/Gift", GOOD)], {"Latin": LATIN}.get)
        self.assertTrue(any("'CJK' is not installed" in f for f in found), found)

    def test_the_shipped_table_is_what_the_generator_writes_and_passes(self):
        run = subprocess.run([sys.executable, str(TOOLS / "make_terms.py"), "--check"], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == "__main__":
    unittest.main()
