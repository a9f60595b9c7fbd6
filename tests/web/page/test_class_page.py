#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's part „Klasse“ in a real browser (headless Chromium), against
zensoria-auswertung on the same files: the CSV and the overview the page
saves are the program's --csv and --uebersicht byte for byte, the table
shows their rows, sorts by keyboard and opens a pupil. One browser session
serves every case.
Usage: test_class_page.py PAGE.html ZENSORIA-AUSWERTUNG EXAMPLES-DIR AXE.js [TEST...]"""
import csv
import glob
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

PAGE, PROGRAM, EXAMPLES, AXE = (os.path.abspath(a) for a in sys.argv[1:5])
URL = 'file://' + PAGE
DESKTOP = 'Datendatei der 840 Punkte – im Programm Zensoria öffnen'


def program(*args, cwd=None):
    return subprocess.run([PROGRAM, *args], capture_output=True, cwd=cwd, check=False)


class ClassPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.d = cls.browser.driver
        cls.tmp = tempfile.mkdtemp(prefix='zensoria-klasse-test-')
        # The example class as a Kursliste the program writes (its pupils in
        # reverse order); and in windows-1252 with a row the reader refuses.
        cls.documents = sorted(glob.glob(os.path.join(EXAMPLES, 'klasse', '*.json')))
        cls.kursliste = os.path.join(cls.tmp, 'kursliste.csv')
        subprocess.run([PROGRAM, '--als-kursliste', cls.kursliste, *cls.documents[::-1]], check=True)
        with open(cls.kursliste, 'rb') as f:
            text = f.read().decode('utf-8-sig')
        cls.kursliste_1252 = os.path.join(cls.tmp, 'kursliste-1252.csv')
        with open(cls.kursliste_1252, 'wb') as f:
            f.write((text + 'mss2014;Kaputt;;Deutsch;deutsch;x;;16;12;12;13;12;;;;;;\r\n').encode('cp1252'))

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    # ---- helpers ----

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def choose(self, input_id, paths):
        # A fresh page for each class: the browser allows a page only so many downloads.
        self.browser.open(URL)
        self.d.find_element(By.ID, input_id).send_keys('\n'.join(paths))
        self.browser.wait(lambda: self.js('return document.documentElement.dataset.klasse'))

    def saved(self, button_id, name):
        self.d.find_element(By.ID, button_id).click()
        path = self.browser.downloaded(name)
        with open(path, 'rb') as f:
            data = f.read()
        os.remove(path)
        return data

    def table(self):
        return self.js("""return [...document.querySelectorAll('#klasse-zeilen tr')].map(tr =>
            [...tr.cells].map(c => c.textContent))""")

    def folder(self, name, files):
        """A folder of copies: {new name: source path}."""
        path = os.path.join(self.tmp, name)
        os.makedirs(path, exist_ok=True)
        for new, source in files.items():
            shutil.copyfile(source, os.path.join(path, new))
        return path

    # ---- cases ----

    def test_class_saves_what_the_program_writes(self):
        documents = self.documents
        names = self.folder('namen', {n: documents[i % len(documents)] for i, n in enumerate([
            '10 Zoe.json', '2 anna.json', 'Äpfel.json', 'apfel.json', 'Apfel.json', '=1+1.json', 'Müller; "Max".json',
            'b10.json', 'b9.json'])})
        table, refused = self.kursliste, self.kursliste_1252
        cases = [
            ('Beispielklasse', 'klasse-dateien', documents, None),
            ('Namen, die anders ordnen und geschützt werden', 'klasse-dateien',
             sorted(glob.glob(os.path.join(names, '*'))), None),
            ('Beispiel-Kursliste', 'klasse-liste', [os.path.join(EXAMPLES, 'kursliste.csv')],
             os.path.join(EXAMPLES, 'kursliste.csv')),
            ('Kursliste', 'klasse-liste', [table], table),
            ('Kursliste in windows-1252 mit abgelehnter Zeile', 'klasse-liste', [refused], refused),
        ]
        page = os.path.join(self.tmp, 'uebersicht.html')
        for what, input_id, paths, kursliste in cases:
            with self.subTest(what):
                self.choose(input_id, paths)
                rows = self.table()
                if kursliste:
                    native = program('--kursliste', kursliste, '--csv')
                    # The reader's log as the program writes it to standard error.
                    said = [line.split(f'{kursliste}: ', 1)[1] for line in native.stderr.decode('utf-8').splitlines()]
                    self.assertEqual(self.js("""return [...document.querySelectorAll(
                        '#klasse-uebersprungen .protokoll li')].map(li => li.textContent)"""), said)
                    program('--kursliste', kursliste, '--uebersicht', page)
                    native = native.stdout
                else:
                    shown = [r[1] for r in rows]
                    self.assertEqual(sorted(shown), sorted(os.path.basename(p) for p in paths))
                    # The rows in the page's order are the program's rows for the files in that order.
                    folder = os.path.dirname(paths[0])
                    native = program('--csv', '--', *shown, cwd=folder).stdout
                    program('--uebersicht', page, '--', *shown, cwd=folder)
                self.assertEqual(self.saved('klasse-csv', 'klasse.csv'), native)
                with open(page, 'rb') as f:
                    self.assertEqual(self.saved('klasse-uebersicht', 'uebersicht.html'), f.read())
                # The table shows the CSV's rows: name, blocks, total, grade, passed, reasons.
                cells = list(csv.reader(io.StringIO(native.decode('utf-8-sig')), delimiter=';'))[1:]
                self.assertEqual(len(rows), len(cells))
                for row, cell in zip(rows, cells):
                    # A guarded cell ("'=1+1.json") shows its text.
                    unguarded = [c[1:] if c.startswith("'") else c for c in cell]
                    self.assertEqual([row[0], row[1]], [unguarded[2] or unguarded[0], unguarded[0]])
                    self.assertEqual(row[3:7], cell[3:7])
                    self.assertEqual(row[7], cell[7] or 'nicht auswertbar')
                    self.assertEqual(row[8], cell[8])
                # The overview's counts and charts, one part per rule set.
                self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, '#klasse-statistik svg.histogram')),
                                 len({cell[1] for cell in cells}))

    def test_data_files_of_840_points_are_named_for_the_desktop(self):
        paths = sorted(glob.glob(os.path.join(EXAMPLES, 'klasse', '*')))
        self.choose('klasse-dateien', paths)
        skipped = self.d.find_element(By.ID, 'klasse-uebersprungen').text
        for p in paths:
            if p.endswith('.dat'):
                self.assertIn(f'{os.path.basename(p)}: {DESKTOP}', skipped)
        documents = [os.path.basename(p) for p in paths if p.endswith('.json')]
        self.assertEqual([r[1] for r in self.table()], documents)
        self.assertEqual(self.saved('klasse-csv', 'klasse.csv'),
                         program('--csv', *documents, cwd=os.path.dirname(paths[0])).stdout)
        self.assertIn('Übersprungene Dateien', self.saved('klasse-uebersicht', 'uebersicht.html').decode('utf-8'))

    def test_no_kursliste_says_why_and_offers_nothing_to_save(self):
        path = os.path.join(self.tmp, 'notiz.csv')
        with open(path, 'w', encoding='utf-8') as f:
            f.write('Einkaufsliste\nBrot\n')
        self.choose('klasse-liste', [path])
        said = [line.split(f'{path}: ', 1)[1] for line in program('--kursliste', path).stderr.decode('utf-8').splitlines()]
        self.assertEqual(self.d.find_element(By.ID, 'klasse-meldung').text,
                         f'Die Kursliste „notiz.csv“ kann nicht gelesen werden: {" ".join(said)}')
        self.assertEqual(self.js("""return ['klasse-tabelle-bereich', 'klasse-csv', 'klasse-uebersicht']
            .map(id => document.getElementById(id).hidden)"""), [True, True, True])

    def test_table_sorts_by_keyboard_and_opens_a_pupil(self):
        paths = sorted(glob.glob(os.path.join(EXAMPLES, 'klasse', '*.json')))
        self.choose('klasse-dateien', paths)
        header = self.d.find_element(By.CSS_SELECTOR, '#klasse-kopf th[data-spalte="gesamt"] button')
        totals = lambda: [int(r[5]) for r in self.table()]
        expected = sorted(totals())
        header.send_keys(Keys.ENTER)
        for direction, expected in (('ascending', expected), ('descending', expected[::-1])):
            if direction == 'descending':  # the header keeps the focus after a sort
                self.d.switch_to.active_element.send_keys(Keys.ENTER)
            self.assertEqual(self.js("""return document.querySelector('#klasse-kopf th[data-spalte="gesamt"]')
                .getAttribute('aria-sort')"""), direction)
            self.assertEqual(totals(), expected)
        # The first pupil of that order, opened in the pupil's view, shows the program's total.
        first = self.table()[0]
        self.d.find_element(By.CSS_SELECTOR, '#klasse-zeilen tr:first-child button.oeffnen').send_keys(Keys.ENTER)
        self.browser.wait(lambda: first[1] in self.d.find_element(By.ID, 'meldung').text)
        self.assertEqual(self.d.find_element(By.ID, 'name').get_attribute('value'), first[0])
        self.assertEqual(self.d.find_element(By.ID, 'r-gesamt').text.strip(), first[5])

    def test_accessible_on_a_phone_and_a_desktop(self):
        with open(AXE, encoding='utf-8') as f:
            axe = f.read()
        # A table with a pupil not evaluated: the log, a row without a document.
        self.choose('klasse-liste', [self.kursliste_1252])
        try:
            for width, height in ((1280, 800), (375, 667)):
                with self.subTest(size=f'{width}x{height}'):
                    self.browser.size(width, height)
                    # The page never scrolls sideways; the table scrolls inside its own region.
                    self.assertLessEqual(self.js('return document.documentElement.scrollWidth'), width)
                    # Every row's cells side by side, whatever the row's kind.
                    self.assertEqual(self.js("""return [...document.querySelectorAll('#klasse-zeilen tr')].filter(tr =>
                        [...tr.cells].some(c => c.offsetTop !== tr.cells[0].offsetTop)).length"""), 0)
                    self.assertEqual(self.js("""const r = document.getElementById('klasse-tabelle-bereich');
                        return [r.getAttribute('role'), r.tabIndex, !!r.getAttribute('aria-labelledby')]"""),
                                     ['region', 0, True])
                    self.js(axe)
                    found = self.d.execute_async_script("""const done = arguments[arguments.length - 1];
                        axe.run(document.getElementById('klasse'), {resultTypes: ['violations']}).then(r =>
                            done(r.violations.map(v => ({id: v.id, impact: v.impact,
                                nodes: v.nodes.map(n => n.target.join(' ')).slice(0, 5)}))));""")
                    self.assertEqual(found, [])
        finally:
            self.d.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_z_no_request_leaves_the_page(self):
        # Last: every request of every case above was recorded.
        requests = self.browser.collect_requests()
        self.assertTrue(requests)
        away = [u for u in requests if not (u.split('#')[0] == URL or u.startswith(('data:', 'blob:')))]
        self.assertEqual(away, [])


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
