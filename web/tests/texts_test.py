#!/usr/bin/env python3
"""The page's texts come from the program's catalogue: every text the page
uses is named in web/texts.js and translated in every language of
translations/, and a missing one is caught."""
import glob
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEXTS_PY = os.path.join(ROOT, "web", "texts.py")
SOURCES = os.path.join(ROOT, "web", "texts.js")
CATALOGUES = sorted(glob.glob(os.path.join(ROOT, "translations", "diathlasi_*.ts")))
USED = sorted(glob.glob(os.path.join(ROOT, "web", "app", "*.js"))) + [os.path.join(ROOT, "web", "index.html")]
LESSON = [os.path.join(ROOT, "src", "ui", name) for name in ("translated_texts.cpp", "travel_time_plot.cpp")]


def run(sources, catalogues, used, out=None, lesson=LESSON):
    args = [sys.executable, TEXTS_PY, sources, *catalogues, "--used", *used, "--lesson", *lesson]
    if out:
        args += ["-o", out]
    return subprocess.run(args, capture_output=True, text=True)


class PageTexts(unittest.TestCase):
    def made_catalogue(self):
        """The page's catalogue as the build makes it from the real sources."""
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "catalogue.js")
            result = run(SOURCES, CATALOGUES, USED, out)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(out, encoding="utf-8") as f:
                return f.read()

    def test_every_text_the_page_uses_is_there_in_every_language(self):
        self.assertTrue(CATALOGUES)
        made = self.made_catalogue()
        # The window's own words, from its entries in the catalogue.
        for words in ("κλίμακα Χ %1", "Scale × %1", "δεν επιστρέφει", "does not come back", "greatest\\ndepth"):
            self.assertIn(words, made)

    def test_a_text_missing_in_a_language_is_caught(self):
        with open(CATALOGUES[0], encoding="utf-8") as f:
            catalogue = f.read()
        # The thickness label's translation taken out, then left unfinished.
        entry = "<translation>layer thickness %1</translation>"
        self.assertIn(entry, catalogue)
        for broken in ("<translation></translation>", '<translation type="unfinished">layer thickness %1</translation>'):
            with tempfile.TemporaryDirectory() as d:
                path = os.path.join(d, os.path.basename(CATALOGUES[0]))
                with open(path, "w", encoding="utf-8") as f:
                    f.write(catalogue.replace(entry, broken))
                result = run(SOURCES, [path], USED)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("thickness", result.stderr)

    def test_the_lesson_s_words_come_from_the_window_s_entries(self):
        made = self.made_catalogue()
        lesson = made[made.index("export const LESSON_TEXTS"):]
        # A text spread over several literals, and one from the travel-time plot.
        for words in ('"LegendTexts.fronts_differ": "Τα μέτωπα του μαθήματος: κάθε σημείο τους προχωρά ευθεία',
                      '"TravelTimeTexts.title": "travel-time curve"', '"ModelTexts.angle_label": "angle = "'):
            self.assertIn(words, lesson)
        # Without a translation of one of them, the build stops.
        with open(CATALOGUES[0], encoding="utf-8") as f:
            catalogue = f.read()
        entry = "<translation>wave source</translation>"
        self.assertIn(entry, catalogue)
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, os.path.basename(CATALOGUES[0]))
            with open(path, "w", encoding="utf-8") as f:
                f.write(catalogue.replace(entry, "<translation></translation>"))
            result = run(SOURCES, [path], USED)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("LegendTexts.source", result.stderr)

    def test_a_text_the_page_uses_but_does_not_name_is_caught(self):
        with tempfile.TemporaryDirectory() as d:
            page = os.path.join(d, "extra.js")
            with open(page, "w", encoding="utf-8") as f:
                f.write("el.textContent = T.notNamedAnywhere;\n")
            result = run(SOURCES, CATALOGUES, USED + [page])
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("notNamedAnywhere", result.stderr)


if __name__ == "__main__":
    unittest.main()
