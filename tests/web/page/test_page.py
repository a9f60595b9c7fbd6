#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zensoria's page in a real browser (headless Chromium), against
zensoria-auswertung on the same documents. One browser session serves every
case. Usage: test_page.py PAGE.html ZENSORIA-AUSWERTUNG EXAMPLES-DIR AXE.js [TEST...]"""
import base64
import functools
import glob
import http.server
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

PAGE, PROGRAM, EXAMPLES, AXE = (os.path.abspath(a) for a in sys.argv[1:5])
URL = os.environ.get('ZENSORIA_PAGE_URL', 'file://' + PAGE)
KIND_CAPTIONS = {
    'deutsch': 'Deutsch', 'mathematik': 'Mathematik', 'fremdsprache': 'Fremdsprache (fortgeführt)',
    'fremdsprache_neu': 'Neu begonnene Fremdsprache', 'naturwissenschaft': 'Naturwissenschaft',
    'gesellschaftswissenschaft': 'Gesellschaftswissenschaft', 'religion_ethik': 'Religion / Ethik',
    'kunst': 'Künstlerisches Fach', 'sport': 'Sport', 'informatik': 'Informatik', 'sonstiges': 'Sonstiges Fach'}


# Longer than the example's name: the document grows when it is typed.
LONGER_NAME = 'Kim Beispiel aus der Stufe 13 mit einem langen Namen'
TARGETS = ['bestehen'] + [f'{t // 10},{t % 10}' for t in range(40, 9, -1)]


def stays_in_the_browser(url):
    """Data and blob addresses the page makes itself, and the browser's own
    chrome-untrusted:// pages (which Chromium loads for itself, whatever the
    page does): none of them leaves the device."""
    return url.startswith(('data:', 'blob:', 'chrome-untrusted://'))


def program(*args, cwd=None):
    return subprocess.run([PROGRAM, *args], capture_output=True, cwd=cwd, check=False)


def native_figures(path):
    """The figures of `zensoria-auswertung --json` as the page shows them."""
    line = json.loads(program('--json', path).stdout)
    shown = lambda v: '–' if v is None else str(v)
    if 'fehler' in line:
        return {'P': '–', 'EI': '–', 'EII': '–', 'gesamt': '–', 'note': '--',
                'bestanden': 'noch nicht auswertbar', 'marks': None}
    b1 = line['block1']
    return {
        'P': shown(b1['P']), 'EI': shown(b1['EI']), 'EII': shown(line['block2']['EII']),
        'gesamt': shown(line['gesamt']), 'note': line['note'] or '--',
        'bestanden': 'ja' if line['bestanden'] else 'nein',
        'marks': [row['eingebracht'] for row in b1['faecher']] or None,
    }


def module(script, *args):
    """What the module beside the page answers (`c` is the module in the
    script), or None when the page was built over something else."""
    path = os.path.join(os.path.dirname(PAGE), 'zensoria-core.js')
    if not os.path.exists(path):
        return None
    code = ("const fs = require('fs'); require(process.argv[1])().then(c => "
            "console.log(JSON.stringify((" + script + ")(...JSON.parse(process.argv[2])))))")
    env = dict(os.environ, NODE_PATH='/usr/share/nodejs')
    out = subprocess.run(['node', '-e', code, path, json.dumps(args)], capture_output=True, env=env, check=True)
    return json.loads(out.stdout)


def module_refusals(entries):
    """The core's own reasons for refusing these entries."""
    found = module('(entries) => entries.map(t => c.pointsEntry(t).grund)', entries)
    return found if found is not None else [None] * len(entries)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.d = cls.browser.driver
        cls.tmp = tempfile.mkdtemp(prefix='zensoria-page-test-')
        cls.browser.open(URL)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    # ---- helpers ----

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def fresh(self):
        self.js('localStorage.clear()')
        self.browser.open(URL)
        self.assertEqual(self.js("return document.documentElement.dataset.bereit"), '1',
                         self.js("return document.getElementById('meldung').textContent"))

    def text(self, element_id):
        return self.d.find_element(By.ID, element_id).text.strip()

    def figures(self):
        first = lambda t: t.split(' ')[0]
        return {
            'P': self.text('r-p'), 'EI': first(self.text('r-ei')), 'EII': self.text('r-eii'),
            'gesamt': self.text('r-gesamt'), 'note': self.text('r-note'), 'bestanden': self.text('r-bestanden'),
            'marks': self.js("""return [...document.querySelectorAll('#zeilen tr')].map(tr =>
                [...tr.querySelectorAll('td.kurs .punkte')].map(p => p.classList.contains('ein')
                    && p.querySelector('.haken-mark').textContent === '✓'
                    && getComputedStyle(p.querySelector('input')).fontWeight >= 600))"""),
        }

    def open_file(self, path):
        self.d.find_element(By.ID, 'datei').send_keys(path)
        name = os.path.basename(path)
        self.browser.wait(lambda: name in self.text('meldung'))

    def stored(self):
        return self.js("return localStorage.getItem('zensoria.dokument')")

    def type_into(self, element_id, text):
        field = self.d.find_element(By.ID, element_id)
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(text)
        return field

    def alert(self):
        try:
            return self.d.switch_to.alert
        except NoAlertPresentException:
            return None

    def axe_violations(self):
        """What axe-core finds serious or critical on the page as it is now."""
        if not self.js('return !!window.axe'):
            with open(AXE, encoding='utf-8') as f:
                self.js(f.read())
        found = self.d.execute_async_script("""const done = arguments[arguments.length - 1];
            axe.run(document, {resultTypes: ['violations']}).then(r => done(r.violations.map(v =>
                ({id: v.id, impact: v.impact, nodes: v.nodes.map(n => n.target.join(' ')).slice(0, 5)}))));""")
        return [v for v in found if v['impact'] in ('serious', 'critical')]

    def too_wide(self):
        """What sticks out of the viewport, or scrolls sideways inside it."""
        return self.js("""const w = document.documentElement.clientWidth, out = [];
            if (document.documentElement.scrollWidth > w) out.push('Seite ' + document.documentElement.scrollWidth);
            for (const e of document.querySelectorAll('body *')) {
              if (!e.getClientRects().length || e.closest('.visually-hidden')) continue;
              const r = e.getBoundingClientRect();
              const name = e.tagName + (e.id ? '#' + e.id : '') + (e.className && e.className.baseVal === undefined ? '.' + e.className : '');
              if (r.width > 0 && (r.right > w + 0.5 || r.left < -0.5)) out.push(name + ' ' + Math.round(r.left) + '..' + Math.round(r.right));
              else if (e.tagName !== 'INPUT' && e.tagName !== 'SELECT' && e.scrollWidth > e.clientWidth + 1
                       && /auto|scroll/.test(getComputedStyle(e).overflowX)) out.push(name + ' rollt ' + e.scrollWidth + '/' + e.clientWidth);
            }
            return out.slice(0, 10);""")

    def small_targets(self):
        """Controls smaller than 24 × 24 px, and main buttons smaller than 44 × 44."""
        return self.js("""const out = [];
            for (const e of document.querySelectorAll('button, input, select, summary')) {
              if (!e.getClientRects().length || e.id === 'datei') continue;
              const r = e.getBoundingClientRect(), main = e.matches('.toolbar button, #hinzufuegen, .meldung button');
              const least = main ? 44 : 24;
              if (r.width < least - 0.5 || r.height < least - 0.5)
                out.push((e.id || e.getAttribute('aria-label') || e.textContent) + ' ' + Math.round(r.width) + '×' + Math.round(r.height));
            }
            return out.slice(0, 10);""")

    def fill_storage(self):
        """Fills this browser's localStorage until it keeps no more."""
        self.js("""const block = 'x'.repeat(256 * 1024);
            for (let i = 0; ; ++i) { try { localStorage.setItem('voll-' + i, block); } catch (e) { break; } }
            for (let n = 16384; n >= 1; n = Math.floor(n / 2))
              for (let i = 0; ; ++i) { try { localStorage.setItem('rest-' + n + '-' + i, 'x'.repeat(n)); } catch (e) { break; } }""")

    def empty_storage(self):
        self.js("""for (const k of Object.keys(localStorage))
            if (k.startsWith('voll-') || k.startsWith('rest-')) localStorage.removeItem(k);""")

    def status(self):
        return self.text('meldung')

    # ---- cases ----

    def test_2027_example_typed_in_by_keyboard(self):
        self.fresh()
        with open(os.path.join(EXAMPLES, 'mss2027-beispiel.json'), encoding='utf-8') as f:
            example = json.load(f)
        rules = self.d.find_element(By.ID, 'regeln')
        rules.send_keys(Keys.DOWN)
        self.assertEqual(rules.get_attribute('value'), 'mss2027')
        self.assertIn('vorläufig', self.text('hinweis'))
        self.d.find_element(By.ID, 'name').send_keys(example['name'])
        for s in example['faecher']:
            active = self.d.switch_to.active_element
            active.send_keys(Keys.INSERT)
            keys = [s['name'], Keys.TAB, KIND_CAPTIONS[s['art']].split(' ')[0], Keys.TAB]
            keys += [Keys.SPACE if s.get('leistungsfach') else '', Keys.TAB]
            keys += [Keys.SPACE if s.get('freiwillig') else '', Keys.TAB]
            exam = s.get('pruefung') or {}
            for value in s['halbjahre'] + [exam.get('schriftlich'), exam.get('muendlich')]:
                keys += ['' if value is None else str(value), Keys.TAB]
            self.d.switch_to.active_element.send_keys(*[k for k in keys if k])
        self.d.find_element(By.ID, 'fa-fach').send_keys(example['facharbeit']['fach'])
        self.d.find_element(By.ID, 'fa-punkte').send_keys(str(example['facharbeit']['punkte']), Keys.TAB)
        got = self.figures()
        self.assertEqual((got['P'], got['EI'], got['EII'], got['gesamt'], got['note'], got['bestanden']),
                         ('402', '365', '153', '518', '2,7', 'ja'))
        # What was typed is the example's document, entry for entry.
        typed = json.loads(self.stored())['dokument']
        for key in ('name', 'facharbeit'):
            self.assertEqual(typed[key], example[key])
        for mine, theirs in zip(typed['faecher'], example['faecher']):
            for key in ('name', 'art', 'halbjahre', 'pruefung'):
                self.assertEqual(mine.get(key), theirs.get(key), mine['name'])

    def test_examples_through_the_file_input_show_the_programs_figures(self):
        examples = sorted(glob.glob(os.path.join(EXAMPLES, '*.json')))
        self.assertTrue(examples)
        for path in examples:
            with self.subTest(path=os.path.basename(path)):
                self.fresh()
                self.open_file(path)
                expected, got = native_figures(path), self.figures()
                if expected['marks'] is None:
                    got['marks'] = None
                self.assertEqual(got, expected)
                # "Warum?" of a row says what the core says of that subject.
                why = module('(p) => JSON.parse(c.explain(fs.readFileSync(p))).warum', path)
                for row in (0, 4):
                    self.d.find_element(By.ID, f'p-{row}-0').click()
                    shown = [e.text for e in self.d.find_elements(By.CSS_SELECTOR, '#warum li')]
                    self.assertTrue(shown)
                    if why is not None:
                        self.assertEqual(shown, why[row])

    def test_subjects_moved_and_removed_count_as_in_the_program(self):
        self.fresh()
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        names = lambda: [s['name'] for s in json.loads(self.stored())['dokument']['faecher']]
        first = names()
        self.d.find_element(By.CSS_SELECTOR, '#zeilen tr:nth-child(1) button[title="nach unten"]').send_keys(Keys.ENTER)
        self.assertEqual(names(), [first[1], first[0]] + first[2:])
        self.d.switch_to.active_element.send_keys(Keys.ALT, Keys.ARROW_UP)
        self.assertEqual(names(), first)
        gone = first.index('Latein')
        self.d.find_element(By.CSS_SELECTOR, f'#zeilen tr:nth-child({gone + 1}) button[title="entfernen"]').send_keys(Keys.ENTER)
        self.assertEqual(names(), first[:gone] + first[gone + 1:])
        # What is left is evaluated as the program evaluates that document.
        left = os.path.join(self.tmp, 'ohne-latein.json')
        with open(left, 'w', encoding='utf-8') as f:
            json.dump(json.loads(self.stored())['dokument'], f, ensure_ascii=False)
        self.assertEqual(self.figures(), native_figures(left))

    def test_refused_entry_shows_its_reason_and_changes_nothing(self):
        self.fresh()
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        before, document = self.figures(), self.stored()
        field = self.d.find_element(By.ID, 'p-0-0')
        original = field.get_attribute('value')
        entries = ('16', 'x', '7,5')
        for typed, why in zip(entries, module_refusals(entries)):
            with self.subTest(typed=typed):
                field.send_keys(Keys.CONTROL, 'a')
                for key in typed:  # "1" is taken on its way to "16"; "16" takes it back
                    field.send_keys(key)
                reason = self.text('p-0-0-grund')
                self.assertIn(typed, reason)
                if why is not None:
                    self.assertEqual(reason, f'Nicht übernommen: {why}.')
                self.assertEqual(field.get_attribute('aria-invalid'), 'true')
                self.assertEqual(self.figures(), before)
                self.assertEqual(self.stored(), document)
                field.send_keys(Keys.TAB)
                self.assertEqual(field.get_attribute('value'), original)
                field = self.d.find_element(By.ID, 'p-0-0')
        # An accepted entry after a refused one counts, and the reason goes.
        self.type_into('p-0-0', '9')
        self.assertEqual(self.text('p-0-0-grund'), '')
        self.assertNotEqual(self.stored(), document)

    def test_saved_document_and_report_are_the_programs(self):
        self.fresh()
        example = os.path.join(EXAMPLES, 'mss2014-beispiel.json')
        self.open_file(example)
        self.type_into('p-1-2', '3')
        self.d.find_element(By.ID, 'speichern').click()
        saved = self.browser.downloaded('mss2014-beispiel.json')
        # The program reads it with the page's result ...
        shown = self.figures()
        self.assertEqual(native_figures(saved), shown)
        # ... and would write the very same bytes itself.
        again = os.path.join(self.tmp, 'again.json')
        self.assertEqual(program('--umwandeln', 'mss2014', saved, again).returncode, 0)
        with open(saved, 'rb') as a, open(again, 'rb') as b:
            self.assertEqual(a.read(), b.read())
        # Saved is saved: opening another file asks nothing now.
        self.d.find_element(By.ID, 'bericht').click()
        report = self.browser.downloaded('mss2014-beispiel.html')
        native = os.path.join(self.tmp, 'bericht.html')
        self.assertEqual(program('--html', native, saved).returncode, 0)
        with open(report, 'rb') as a, open(native, 'rb') as b:
            self.assertEqual(a.read(), b.read())
        # A file the page wrote opens in the page with the same figures.
        self.fresh()
        self.open_file(saved)
        self.assertEqual(self.figures(), shown)

    def test_document_survives_a_reload_asks_before_it_is_replaced_and_is_cleared(self):
        self.fresh()
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        self.type_into('name', 'Kim Beispiel')
        self.type_into('p-3-0', '12')
        shown = self.figures()
        self.browser.open(URL)
        self.assertEqual(self.d.find_element(By.ID, 'name').get_attribute('value'), 'Kim Beispiel')
        self.assertEqual(self.d.find_element(By.ID, 'p-3-0').get_attribute('value'), '12')
        self.assertEqual(self.figures(), shown)
        # Unsaved entries: "Öffnen" and "Neu" ask first; "Abbrechen" keeps them.
        for button in ('oeffnen', 'neu'):
            self.d.find_element(By.ID, button).click()
            question = self.alert()
            self.assertIsNotNone(question, button)
            self.assertIn('geändert', question.text)
            question.dismiss()
            self.assertEqual(self.figures(), shown)
        self.d.find_element(By.ID, 'loeschen').click()
        self.alert().accept()
        self.assertEqual(self.js("return document.querySelectorAll('#zeilen tr').length"), 0)
        self.assertEqual(self.d.find_element(By.ID, 'name').get_attribute('value'), '')
        self.browser.open(URL)
        self.assertEqual(self.js("return document.querySelectorAll('#zeilen tr').length"), 0)
        self.assertEqual(self.text('r-p'), '–')

    def test_planner_says_what_the_program_says(self):
        example = os.path.join(EXAMPLES, 'mss2014-beispiel.json')
        self.fresh()
        self.open_file(example)
        for target, groups in (('2,5', ['13', 'pruefungen']), ('bestehen', ['12_2', '13']), ('1,0', ['13'])):
            with self.subTest(target=target, groups=groups):
                self.d.find_element(By.ID, 'ziel').send_keys(Keys.HOME, *[Keys.DOWN] * TARGETS.index(target))
                self.assertEqual(self.d.find_element(By.ID, 'ziel').get_attribute('value'), target)
                for key in ('11_2', '12_1', '12_2', '13', 'pruefungen'):
                    box = self.d.find_element(By.ID, 'offen-' + key)
                    if box.is_selected() != (key in groups):
                        box.send_keys(Keys.SPACE)
                lines = program('--ziel', target, '--offen', ','.join(groups), example).stdout.decode().split('\n')
                self.assertEqual(self.text('satz'), lines[1].strip())
                rows = self.js("""return [...document.querySelectorAll('#plan-zeilen tr')].map(tr =>
                    [...tr.cells].map(c => c.textContent).filter(t => t).join(' '))""")
                self.assertEqual(rows, [' '.join(line.split()) for line in lines[3:] if line.strip()])
                self.assertEqual(len(self.d.find_elements(By.CSS_SELECTOR, '#diagramm svg circle, #diagramm svg path')) > 0, True)

    def test_accessible_on_a_phone_and_a_desktop_in_every_state(self):
        """At a phone's 375 × 667 the subjects are cards and nothing scrolls
        sideways; at 1280 × 800 the table stays; axe-core finds nothing in
        any state."""
        example = os.path.join(EXAMPLES, 'mss2027-beispiel.json')
        states = [
            ('leer', lambda: None),
            ('Beispiel', lambda: self.open_file(example)),
            ('abgelehnte Eingabe', lambda: self.type_into('p-0-1', '17')),
            ('Warum? geöffnet', lambda: self.d.find_element(By.CSS_SELECTOR, '#zeilen tr:nth-child(3) .warum-knopf').send_keys(Keys.ENTER)),
            ('entfernt, Rückgängig angeboten', lambda: self.d.find_element(By.CSS_SELECTOR, '#zeilen tr:nth-child(2) button[title="entfernen"]').click()),
            ('zusätzliche mündliche Prüfung geöffnet', lambda: self.d.find_element(By.CSS_SELECTOR, '#zusatz-auf summary').click()),
            ('Erklärung zur Barrierefreiheit geöffnet', lambda: self.d.find_element(By.CSS_SELECTOR, '.barrierefreiheit summary').click()),
            ('Speicher voll', lambda: (self.fill_storage(), self.type_into('name', LONGER_NAME))),
            ('anderer Tab, Wahl angeboten', lambda: (self.empty_storage(), self.js("localStorage.setItem('zensoria.stand', '999 fremd')"),
                                                     self.type_into('p-1-1', '12'))),
        ]
        try:
            for width, height in ((375, 667), (1280, 800)):
                self.empty_storage()
                self.fresh()
                self.browser.size(width, height)
                for state, reach in states:
                    with self.subTest(size=f'{width}x{height}', state=state):
                        reach()
                        if state == 'Speicher voll':
                            self.assertTrue(self.text('ablage'))
                        if state.startswith('anderer Tab'):
                            self.assertIn('Welcher Stand', self.status())
                        self.assertEqual(self.too_wide(), [])
                        self.assertEqual(self.small_targets(), [])
                        self.assertEqual(self.axe_violations(), [])
                        cards = self.js("return [...document.querySelectorAll('#zeilen tr')].map(tr => getComputedStyle(tr).display)")
                        self.assertTrue(all(c == ('grid' if width < 600 else 'table-row') for c in cards), cards)
                        # Every Art with its whole caption; on a phone every name in full.
                        cut = self.js("""return [...document.querySelectorAll(arguments[0])].filter(e => {
                            if (e.tagName === 'INPUT') return e.scrollWidth > e.clientWidth;
                            const c = document.createElement('canvas').getContext('2d');
                            c.font = getComputedStyle(e).font;
                            return c.measureText(e.selectedOptions[0].text).width > e.clientWidth - 20; }).map(e => e.value)""",
                            '#zeilen select' + (', #zeilen input.fach' if width < 600 else ''))
                        self.assertEqual(cut, [])
                        if state == 'Warum? geöffnet' and width < 600:
                            # The answer opens in its card, in view, and the focus stays on its button.
                            where = self.js("""const b = document.activeElement, w = document.getElementById('warum'), r = w.getBoundingClientRect();
                                return [b.getAttribute('aria-label'), b.getAttribute('aria-expanded'), w.closest('tr') === b.closest('tr'),
                                        r.top >= 0 && r.top < innerHeight, b.getBoundingClientRect().top >= 0]""")
                            self.assertEqual(where, ['Geschichte, Warum?', 'true', True, True, True])
                            self.assertTrue(self.d.find_elements(By.CSS_SELECTOR, '#zeilen tr:nth-child(3) #warum li'))
                self.empty_storage()
            # The narrowest phone (320 px): still nothing to scroll sideways.
            self.fresh()
            self.open_file(example)
            self.browser.size(320, 568)
            self.d.find_element(By.CSS_SELECTOR, '#zusatz-auf summary').click()
            self.browser.wait(lambda: self.text('zusatz-ohne'))
            self.assertEqual(self.too_wide(), [])
            self.d.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
            # The keyboard alone reaches every control, and shows where it is.
            self.fresh()
            self.open_file(example)
            controls = set(self.js("""return [...document.querySelectorAll('input, select, button')]
                .filter(e => e.id !== 'datei' && e.offsetParent !== null && !e.disabled && !e.closest('details:not([open])'))
                .map(e => e.id || e.getAttribute('aria-label'))"""))
            # Where each Tab lands, and whether its outline shows, noted by the page itself.
            self.js("""window.focusWalk = [];
                document.addEventListener('focusin', (ev) => window.focusWalk.push([
                    ev.target.id || ev.target.getAttribute('aria-label'), getComputedStyle(ev.target).outlineStyle]));
                document.activeElement.blur(); window.scrollTo(0, 0);""")
            self.d.find_element(By.TAG_NAME, 'body').send_keys(*[Keys.TAB] * (len(controls) + 20))
            walk = self.js('return window.focusWalk')
            reached = {key for key, _ in walk if key in controls}
            unseen = [key for key, outline in walk if key in controls and outline == 'none']
            self.assertEqual(controls - reached, set())
            self.assertEqual(unseen, [])
        finally:
            self.empty_storage()
            self.d.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_legend_and_besondere_lernleistung_say_what_is_there(self):
        self.fresh()
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        # The chart draws "nicht bestanden" as a red ×; so does its legend.
        legend = self.js("""return [...document.querySelectorAll('#legende > span:not([hidden])')].map(s =>
            [s.textContent.trim(), [...s.querySelectorAll('svg > *')].map(e => e.tagName + ' ' + (e.getAttribute('stroke') || ''))])""")
        self.assertIn(['nicht bestanden', ['path #a11d1d']], legend)
        drawn = set(self.js("""return [...document.querySelectorAll('#diagramm svg > path[stroke="#a11d1d"], #diagramm svg > circle')]
            .filter(e => e.getAttribute('visibility') !== 'hidden').map(e => e.tagName + ' ' + e.getAttribute('stroke'))"""))
        self.assertTrue(drawn)
        shown = {f'{tag} {stroke}' for _, items in legend for item in items for tag, stroke in [item.split(' ')]}
        self.assertEqual(drawn - shown, set())
        # The red circle's entry only while the chart draws one.
        self.assertEqual('circle #a11d1d' in shown, 'circle #a11d1d' in drawn)
        # No besondere Lernleistung: nothing is "eingebracht"; a new one is.
        box = self.d.find_element(By.ID, 'bll-ein')
        self.assertEqual((box.is_selected(), box.is_enabled()), (False, False))
        self.d.find_element(By.ID, 'bll-fach').send_keys('Deutsch')
        self.assertEqual((box.is_selected(), box.is_enabled()), (True, True))
        self.assertEqual(json.loads(self.stored())['dokument']['bll']['eingebracht'], True)

    def test_removed_subject_comes_back(self):
        """✕, Strg+Entf outside a text field, and Strg+Z or „Rückgängig“;
        inside a text field Strg+Entf deletes the next word."""
        names = lambda: [s['name'] for s in json.loads(self.stored())['dokument']['faecher']]
        row = lambda n: f'#zeilen tr:nth-child({n})'
        cases = [
            ('✕ und „Rückgängig“', lambda: self.d.find_element(By.CSS_SELECTOR, row(2) + ' button[title="entfernen"]').click(),
             lambda: self.d.find_element(By.XPATH, "//p[@id='meldung']/button[text()='Rückgängig']").click()),
            ('Strg+Entf auf LF und Strg+Z', lambda: self.d.find_element(By.ID, 'leistungsfach-1').send_keys(Keys.CONTROL, Keys.DELETE),
             lambda: self.d.switch_to.active_element.send_keys(Keys.CONTROL, 'z')),
        ]
        for case, remove, undo in cases:
            with self.subTest(case=case):
                self.fresh()
                self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
                first, shown = names(), self.figures()
                remove()
                self.assertEqual(names(), first[:1] + first[2:])
                self.assertIn(f'„{first[1]}“ ist entfernt.', self.status())
                undo()
                self.assertEqual(names(), first)
                self.assertEqual(self.figures(), shown)
                self.assertIn('Zurückgenommen', self.status())
        # What was typed after the removal stays when the subject comes back.
        self.d.find_element(By.CSS_SELECTOR, row(2) + ' button[title="entfernen"]').click()
        self.type_into('name', 'Nach dem Entfernen')
        self.d.find_element(By.XPATH, "//p[@id='meldung']/button[text()='Rückgängig']").click()
        kept = json.loads(self.stored())['dokument']
        self.assertEqual(([s['name'] for s in kept['faecher']], kept['name']), (first, 'Nach dem Entfernen'))
        # A removal from one document is not undone into the next one opened.
        self.d.find_element(By.CSS_SELECTOR, row(2) + ' button[title="entfernen"]').click()
        self.open_file(os.path.join(EXAMPLES, 'mss2014-beispiel.json'))
        opened = names()
        self.d.find_element(By.ID, 'hinzufuegen').send_keys(Keys.CONTROL, 'z')
        self.assertEqual((names(), self.status()), (opened, 'Es gibt nichts zurückzunehmen.'))
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        # In the name field Strg+Entf deletes the next word, not the subject.
        field = self.d.find_element(By.ID, 'fach-3')
        field.send_keys(Keys.HOME, Keys.CONTROL, Keys.DELETE)
        self.assertEqual(len(names()), len(first))
        self.assertNotEqual(field.get_attribute('value'), first[3])
        self.assertEqual(self.d.switch_to.active_element.get_attribute('id'), 'fach-3')

    def test_what_the_browser_does_not_keep_is_said(self):
        self.fresh()
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        kept = self.stored()
        self.assertEqual(self.text('ablage'), '')
        # The document is kept once, not beside a copy of it as last saved.
        self.assertLess(len(kept), 1.2 * len(json.dumps(json.loads(kept)['dokument'], ensure_ascii=False)))
        try:
            self.fill_storage()
            self.type_into('name', LONGER_NAME)
            self.assertIn('behält die Eingaben gerade nicht', self.text('ablage'))
            self.assertIn('„Speichern“', self.text('ablage'))
            # (the first letters, shorter than the old name, still fitted)
            stuck = self.stored()
            self.assertNotEqual(json.loads(stuck)['dokument']['name'], LONGER_NAME)
            self.d.find_element(By.ID, 'hinzufuegen').click()
            self.assertIn('behält die Eingaben gerade nicht', self.text('ablage'))
            self.assertEqual(self.stored(), stuck)
        finally:
            self.empty_storage()
        self.type_into('p-0-0', '10')
        self.assertEqual(self.text('ablage'), '')
        self.assertEqual(len(json.loads(self.stored())['dokument']['faecher']), len(json.loads(kept)['dokument']['faecher']) + 1)
        self.assertIn('wieder', self.status())
        self.assertEqual(json.loads(self.stored())['dokument']['name'], LONGER_NAME)

    def test_two_tabs_lose_nothing_of_each_other(self):
        self.fresh()
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        first = self.d.current_window_handle
        self.d.switch_to.new_window('tab')
        second = self.d.current_window_handle
        try:
            self.browser.open(URL)
            self.type_into('name', 'Aus dem zweiten Tab')
            self.type_into('p-2-0', '14')
            # The first tab takes the newer document and says so ...
            self.d.switch_to.window(first)
            self.browser.wait(lambda: 'anderer Tab' in self.status())
            self.assertEqual(self.d.find_element(By.ID, 'name').get_attribute('value'), 'Aus dem zweiten Tab')
            self.assertEqual(self.d.find_element(By.ID, 'p-2-0').get_attribute('value'), '14')
            # ... and reloading it writes nothing old back.
            self.browser.open(URL)
            self.assertEqual(json.loads(self.stored())['dokument']['name'], 'Aus dem zweiten Tab')
            # A newer document stored behind this tab's back (its event not seen
            # yet) is not written over: the pupil chooses.
            other = json.loads(self.stored())
            other['dokument']['name'] = 'Noch neuer'
            self.js("localStorage.setItem('zensoria.dokument', arguments[0]); localStorage.setItem('zensoria.stand', '999 fremd')",
                    json.dumps(other))
            self.type_into('p-2-1', '13')
            self.assertIn('Welcher Stand soll bleiben?', self.status())
            self.assertEqual(json.loads(self.stored())['dokument']['name'], 'Noch neuer')
            self.d.find_element(By.XPATH, "//p[@id='meldung']/button[text()='Diesen Stand behalten']").click()
            mine = json.loads(self.stored())['dokument']
            self.assertEqual((mine['name'], mine['faecher'][2]['halbjahre'][1]), ('Aus dem zweiten Tab', 13))
            # The second tab follows.
            self.d.switch_to.window(second)
            self.browser.wait(lambda: self.d.find_element(By.ID, 'p-2-1').get_attribute('value') == '13')
        finally:
            self.d.switch_to.window(second)
            self.d.close()
            self.d.switch_to.window(first)

    def test_policy_runs_only_the_pages_own_scripts_and_names_show_their_controls(self):
        self.d.get_log('browser')
        self.fresh()
        # Loading logs nothing: the wasm comes without a blocked fetch.
        self.assertEqual([e['message'] for e in self.d.get_log('browser')], [])
        policy = self.js("return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
        script_src = re.search(r"script-src ([^;]*)", policy).group(1).split()
        self.assertNotIn("'unsafe-inline'", script_src)
        self.assertEqual(len([h for h in script_src if h.startswith("'sha256-")]), 2)
        # An inline handler or script put into the page does not run.
        self.js("""document.body.insertAdjacentHTML('beforeend',
                '<img src="data:," onerror="window.eingeschleust = 1"><button id="fremd" onclick="window.eingeschleust = 2">x</button>');
            const s = document.createElement('script'); s.textContent = 'window.eingeschleust = 3'; document.body.append(s);""")
        self.d.find_element(By.ID, 'fremd').click()
        self.assertIsNone(self.js('return window.eingeschleust'))
        self.assertTrue(self.d.get_log('browser'))  # the refusals
        # A name with a right-to-left override shows it, isolated, as the command line does.
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        field = self.type_into('fach-0', '\u202eKISUM')
        field.click()
        shown = self.js("""const b = document.querySelector('#warum strong bdi');
            return [b && b.textContent, document.getElementById('fach-0-sichtbar').textContent,
                    getComputedStyle(b).unicodeBidi]""")
        self.assertEqual(shown, ['\\u202eKISUM', 'Mit unsichtbaren Zeichen: \\u202eKISUM', 'isolate'])

    def test_opened_as_a_file_it_offers_to_keep_nothing(self):
        self.fresh()
        notice = self.d.find_element(By.ID, 'lokal')
        self.assertEqual(notice.is_displayed(), URL.startswith('file:'))
        if not URL.startswith('file:'):
            return
        self.assertIn('andere Dateien', notice.text)
        self.open_file(os.path.join(EXAMPLES, 'mss2027-beispiel.json'))
        first = self.d.current_window_handle
        self.d.switch_to.new_window('tab')
        second = self.d.current_window_handle
        self.browser.open(URL)
        self.d.switch_to.window(first)
        box = self.d.find_element(By.ID, 'nichts-behalten')
        self.assertFalse(box.is_selected())
        box.click()
        try:
            # The other tab follows and keeps its document to itself too.
            self.d.switch_to.window(second)
            self.browser.wait(lambda: self.d.find_element(By.ID, 'nichts-behalten').is_selected())
            self.type_into('name', 'Im zweiten Tab')
            self.assertIsNone(self.stored())
            self.d.close()
            self.d.switch_to.window(first)
            self.type_into('name', 'Nur in diesem Tab')
            self.assertIsNone(self.stored())
            self.assertIn('Nur in diesem Tab', self.js("return sessionStorage.getItem('zensoria.dokument')"))
            self.browser.open(URL)  # the same tab: still there
            self.assertEqual(self.d.find_element(By.ID, 'name').get_attribute('value'), 'Nur in diesem Tab')
            self.assertTrue(self.d.find_element(By.ID, 'nichts-behalten').is_selected())
        finally:
            self.d.find_element(By.ID, 'nichts-behalten').click()
        self.assertIn('Nur in diesem Tab', self.stored())
    def test_extra_oral_block_two_and_doubled_are_the_programs(self):
        """The additional oral examination, Block II per examination subject
        and the Leistungsfächer counting double, against the program."""
        for name in ('mss2014-beispiel.json', 'mss2027-beispiel.json'):
            with self.subTest(example=name):
                path = os.path.join(EXAMPLES, name)
                self.fresh()
                self.open_file(path)
                line = json.loads(program('--json', path).stdout)
                doubled = [row['gewicht'] == 2 for row in line['block1']['faecher']]
                marks = self.js("""return [...document.querySelectorAll('#zeilen tr')].map(tr =>
                    tr.querySelector('.doppelt').textContent === '2×'
                    && tr.querySelector('input[id^="leistungsfach-"]').getAttribute('aria-label').endsWith(', zählt doppelt'))""")
                self.assertEqual(marks, doubled)
                # Block II per examination subject: the report's lines.
                report = program(path).stdout.decode().split('\n')
                start = next(i for i, t in enumerate(report) if t.startswith('  Block II:'))
                lines = [t.strip() for t in report[start + 1:start + 1 + len(line['block2']['komponenten'])]]
                self.assertEqual([e.text for e in self.d.find_elements(By.CSS_SELECTOR, '#block2 li')], lines)

                extra = json.loads(program('--json', '--zusatzpruefung', path).stdout)
                text = program('--zusatzpruefung', path).stdout.decode().split('\n')
                self.d.find_element(By.CSS_SELECTOR, '#zusatz-auf summary').click()
                self.browser.wait(lambda: self.text('zusatz-ohne'))  # the details' toggle event comes after the click
                self.assertEqual(self.text('zusatz-ohne'), next(t.strip() for t in text if 'Ohne zusätzliche' in t))
                subjects = extra['zusatzpruefung']
                self.assertEqual(self.js("return [...document.getElementById('zusatz-fach').options].map(o => o.value)"),
                                 [s['fach'] for s in subjects])
                for i, s in enumerate(subjects):
                    self.js("const e = document.getElementById('zusatz-fach'); e.selectedIndex = arguments[0];"
                            "e.dispatchEvent(new Event('change'))", i)
                    rows = self.js("""return [...document.querySelectorAll('#zusatz-zeilen tr')].map(tr =>
                        [...tr.cells].map(c => c.textContent))""")
                    self.assertEqual(rows, [[str(r['punkte']), str(r['EII']), '-' if r['gesamtpunkte'] is None
                                             else str(r['gesamtpunkte']), r['note'] or '-', 'ja' if r['bestanden'] else 'nein']
                                            for r in s['tabelle']])
                    sentence = next(t.strip() for t in text if t.strip().startswith(s['fach'] + ':'))
                    self.assertEqual(self.text('zusatz-satz'), sentence)
                    self.assertEqual(len(self.d.find_elements(
                        By.CSS_SELECTOR, '#zusatz-diagramm circle[visibility="visible"]')), 16)
                    self.assertIn('ohne zusätzliche Prüfung', self.text('zusatz-legende'))
                # Recomputed on a change: the oral result entered leaves the list.
                first = subjects[0]['fach']
                row = [r['name'] for r in line['block1']['faecher']].index(first)
                self.type_into(f'muendlich-{row}', '9')
                self.assertNotIn(first, self.js(
                    "return [...document.getElementById('zusatz-fach').options].map(o => o.value)"))

    def test_messages_name_what_to_do(self):
        """Opening what is no document, a refused save and a missing profile."""
        png = os.path.join(self.tmp, 'bild.png')
        with open(png, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n\0\0\0\rIHDR' + bytes(40))
        utf16 = os.path.join(self.tmp, 'utf16.json')
        with open(os.path.join(EXAMPLES, 'mss2014-beispiel.json'), encoding='utf-8') as f:
            example = json.load(f)
        with open(utf16, 'w', encoding='utf-16') as f:
            json.dump(example, f, ensure_ascii=False)
        for path, expected in (
                (os.path.join(EXAMPLES, 'abi-beispiel.dat'), 'eine Datendatei der 840-Punkte-Regeln'),
                (png, 'keine Zensoria-Datei: ein Dokument von Zensoria ist ein JSON-Text in UTF-8'),
                (utf16, 'keine Zensoria-Datei: sie ist in UTF-16')):
            with self.subTest(file=os.path.basename(path)):
                self.fresh()
                self.open_file(path)
                self.assertIn(expected, self.text('meldung'))
        self.fresh()
        self.open_file(os.path.join(EXAMPLES, 'mss2014-beispiel.json'))
        self.type_into('fach-4', Keys.DELETE)
        self.d.find_element(By.ID, 'speichern').click()
        self.assertEqual(self.text('meldung'),
                         'So kann das Dokument nicht gespeichert werden: Fach in Zeile 5, Name: darf nicht leer sein')
        # Without a Naturwissenschaft among the examination subjects.
        missing = json.loads(json.dumps(example))
        for s in missing['faecher']:
            if s['art'] == 'gesellschaftswissenschaft' and s.get('pruefung'):
                s['art'] = 'sonstiges'
        path = os.path.join(self.tmp, 'ohne-profil.json')
        with open(path, 'w', encoding='utf-8') as f:
            json.dump(missing, f, ensure_ascii=False)
        self.fresh()
        self.open_file(path)
        shown = [e.text for e in self.d.find_elements(By.CSS_SELECTOR, '#gruende li')]
        self.assertEqual(len(shown), 1)
        self.assertIn('ein gesellschaftswissenschaftliches Fach oder Religion/Ethik', shown[0])
        self.assertTrue(shown[0].startswith('Fächer: die Prüfungsfächer „'), shown[0])

    def test_served_by_a_static_web_server_it_works_the_same(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        handler = functools.partial(Quiet, directory=os.path.dirname(PAGE))
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        served = f'http://127.0.0.1:{server.server_address[1]}/{os.path.basename(PAGE)}'
        try:
            self.browser.collect_requests()
            before = len(self.browser.requests)
            self.browser.open(served)
            self.js('localStorage.clear()')
            self.browser.open(served)
            example = os.path.join(EXAMPLES, 'mss2027-beispiel.json')
            self.open_file(example)
            self.assertEqual(self.figures(), native_figures(example))
            requests = self.browser.collect_requests()[before:]
            del self.browser.requests[before:]  # the page's own address here is another one
            away = [u for u in requests if not (u == served or stays_in_the_browser(u))]
            self.assertEqual(away, [])
        finally:
            server.shutdown()
            server.server_close()
            self.browser.open(URL)

    def test_printed_result_fits_one_a4_page(self):
        for name in ('mss2014-beispiel.json', 'mss2027-beispiel.json'):
            with self.subTest(name=name):
                self.fresh()
                self.open_file(os.path.join(EXAMPLES, name))
                pdf = base64.b64decode(self.d.execute_cdp_cmd('Page.printToPDF', {
                    'paperWidth': 8.27, 'paperHeight': 11.69, 'preferCSSPageSize': True})['data'])
                self.assertEqual(len(re.findall(rb'/Type\s*/Page[^s]', pdf)), 1)

    def test_z_no_request_leaves_the_page(self):
        # Last: every request of every case above was recorded.
        policy = self.js("return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
        self.assertIn("connect-src 'none'", policy)
        self.assertNotIn("'unsafe-eval'", policy)
        requests = self.browser.collect_requests()
        self.assertTrue(requests)
        away = [u for u in requests if not (u.split('#')[0] == URL or stays_in_the_browser(u))]
        self.assertEqual(away, [])


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1] + sys.argv[5:], verbosity=2)
