#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Timings of Zensoria's page in headless Chromium (a benchmark, not a test):
the page's size, the page opened from disk until its first result is on the
screen, one typed change until result and planner are on the screen (for a
document of the rules up to 2026 and one from 2027), and the longest task
while typing in a document of about 100 KB.
Usage (after bash scripts/web.sh):
  /usr/bin/python3 bench/web/page/bench_page.py build-web/index.html [RUNS]
      [--langsamer 4] [--vergleich ANDERE.html] [--groesse 375x667]
--langsamer N slows the CPU N times (Chrome's Emulation.setCPUThrottlingRate),
as a mid-range phone is about 4 times slower than a desktop; --vergleich
measures a second build of the page in the same run (e.g. one built from
main) and gives the ratio of the changes' work; --groesse sets the viewport
(375x667 as a phone, with its touch layout)."""
import argparse
import json
import os
import statistics
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, '..', '..', '..')
sys.path.insert(0, os.path.join(root, 'tests', 'web', 'page'))
from browser import Browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

parser = argparse.ArgumentParser(description='Zeiten der Seite in Chromium ohne Bildschirm')
parser.add_argument('seite')
parser.add_argument('laeufe', nargs='?', type=int, default=20)
parser.add_argument('--langsamer', type=float, default=1, help='die CPU so viele Male langsamer (4: ein Mittelklasse-Telefon)')
parser.add_argument('--vergleich', help='eine zweite Seite, im selben Lauf gemessen')
parser.add_argument('--groesse', default='1280x800', help='die Größe des Fensters, etwa 375x667 (ein Telefon)')
args = parser.parse_args()
runs = args.laeufe


def spread(values):
    values = sorted(values)
    return (f'Median {statistics.median(values):7.2f} ms, kleinste {values[0]:7.2f} ms, '
            f'90 % {values[int(len(values) * 0.9) - 1]:7.2f} ms ({len(values)} Läufe)')


# A document of about 100 KB: the example with a long remark.
big = json.load(open(os.path.join(root, 'examples', 'mss2014-beispiel.json'), encoding='utf-8'))
big['bemerkung'] = ('Eine lange Bemerkung. ' * 4600)[:100 * 1024]
big_file = os.path.join(tempfile.mkdtemp(prefix='zensoria-bench-'), 'gross-100kb.json')
with open(big_file, 'w', encoding='utf-8') as f:
    json.dump(big, f, ensure_ascii=False, indent=2)


def open_document(browser, url, path):
    d = browser.driver
    browser.open(url)
    d.find_element(By.ID, 'datei').send_keys(os.path.abspath(path))
    name = os.path.basename(path)
    browser.wait(lambda: name in d.find_element(By.ID, 'meldung').text)


def page_url(page):
    return os.environ.get('ZENSORIA_PAGE_URL', 'file://' + os.path.abspath(page))


def first_results(browser, page):
    """From disk to the first result: a fresh page each time, an empty document."""
    d = browser.driver
    browser.open(page_url(page))
    d.execute_script('localStorage.clear()')
    first, contentful = [], []
    for _ in range(runs):
        browser.open(page_url(page))
        t = browser.wait(lambda: d.execute_script(
            "const m = performance.getEntriesByName('zensoria-ergebnis')[0]; return m ? m.startTime : null"))
        first.append(t)
        fcp = d.execute_script("const p = performance.getEntriesByName('first-contentful-paint')[0]; return p ? p.startTime : null")
        if fcp:
            contentful.append(fcp)
    return first, contentful


def changes(browser, page, path, count, into):
    """`count` typed points entries in the document at `path`, each until
    result and planner are drawn, added to `into` (painted, work, handler)."""
    d = browser.driver
    open_document(browser, page_url(page), path)
    for i in range(count):
        # The change is typed right after a frame, as a key press comes at
        # any time; the frame that shows it is drawn at the next refresh of
        # the screen (the wait for it is no work of the page). Work is the
        # handler and the frame's own work (style, layout, paint).
        t = d.execute_async_script("""const done = arguments[arguments.length - 1];
            const field = document.getElementById('p-1-1');
            field.focus();
            requestAnimationFrame(() => setTimeout(() => {
              const t0 = performance.now();
              field.value = String(arguments[0]);
              field.dispatchEvent(new Event('input', {bubbles: true}));
              const t1 = performance.now();
              requestAnimationFrame(() => {
                const tf = performance.now();
                setTimeout(() => { const t2 = performance.now(); done([t1 - t0, t2 - t0, (t1 - t0) + (t2 - tf)]); }, 0);
              });
            }, 0));""", 7 + i % 2)
        into['painted'].append(t[1])
        into['work'].append(t[2])
        into['handler'].append(t[0])


def typing_big(browser, page):
    """Typing in a document of 100 KB: each keystroke's handler and the tasks
    over 50 ms the browser reports (it reports every one)."""
    d = browser.driver
    open_document(browser, page_url(page), big_file)
    d.execute_script("""window.zensoriaLong = [];
        new PerformanceObserver((l) => { for (const e of l.getEntries()) window.zensoriaLong.push(e.duration); })
          .observe({type: 'longtask'});""")
    keys = []
    for i in range(runs * 2):
        keys.append(d.execute_async_script("""const done = arguments[arguments.length - 1];
            const field = document.getElementById(arguments[0] ? 'name' : 'p-2-2');
            field.focus();
            requestAnimationFrame(() => setTimeout(() => {
              const t0 = performance.now();
              field.value = arguments[0] ? field.value + 'x' : String(5 + arguments[1] % 3);
              field.dispatchEvent(new Event('input', {bubbles: true}));
              const t1 = performance.now();
              requestAnimationFrame(() => setTimeout(() => done(t1 - t0), 0));
            }, 0));""", i % 2, i))
    return keys, d.execute_script('return window.zensoriaLong')


EXAMPLES = (('mss2014-beispiel.json', 'Regeln bis 2026'), ('mss2027-beispiel.json', 'Regeln ab 2027'))


def measure(browser, pages):
    """The figures of each page. The changes of the pages are measured in turn,
    a few at a time, so that a machine busy with other work weighs on each
    alike; returns the median work of a change per page and rules."""
    figures = {page: {title: {'painted': [], 'work': [], 'handler': []} for _, title in EXAMPLES} for page in pages}
    rounds = 4
    for _ in range(rounds):
        for name, title in EXAMPLES:
            for page in pages:
                changes(browser, page, os.path.join(root, 'examples', name), runs * 3 // rounds, figures[page][title])
    medians = {}
    for page in pages:
        print(f'{page}: {os.path.getsize(page)} Bytes ({os.path.getsize(page) / 1024:.0f} KiB), Ziel höchstens 1 MB')
        first, contentful = first_results(browser, page)
        print('  Öffnen bis zum ersten Ergebnis:  ' + spread(first) + ', Ziel höchstens 300 ms')
        if contentful:
            print('    (erstes Bild überhaupt:        ' + spread(contentful) + ')')
        medians[page] = {}
        for _, title in EXAMPLES:
            f = figures[page][title]
            medians[page][title] = statistics.median(f['work'])
            frames = sum(1 for t in f['painted'] if t <= 1000 / 60 * 2)
            print(f'  Eine Änderung ({title}), bis Ergebnis und Planer gezeichnet sind: ' + spread(f['painted']))
            print(f'    im nächsten Bild gezeichnet (höchstens 33 ms): {frames} von {len(f["painted"])}')
            print('    davon Arbeit (Antworten des Kerns, Seite setzen, Bild zeichnen): ' + spread(f['work']))
            print('    davon die Antworten des Kerns und das Setzen der Seite:  ' + spread(f['handler']))
        keys, long_tasks = typing_big(browser, page)
        print('  Tippen im Dokument von 100 KB, je Taste: ' + spread(keys))
        print(f'    Aufgaben über 50 ms: {len(long_tasks)}'
              + (f' (längste {max(long_tasks):.1f} ms)' if long_tasks else '') + ', Ziel keine')
    return medians


browser = Browser()
try:
    width, height = (int(x) for x in args.groesse.split('x'))
    if (width, height) != (1280, 800):
        browser.size(width, height)
        print(f'Fenster {width}×{height}')
    if args.langsamer != 1:
        # Kept by the tab across every page it opens.
        browser.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': args.langsamer})
        print(f'CPU {args.langsamer:g}-mal verlangsamt (Emulation.setCPUThrottlingRate)')
    pages = [args.seite] + ([args.vergleich] if args.vergleich else [])
    medians = measure(browser, pages)
    if args.vergleich:
        for title, work in medians[args.seite].items():
            other = medians[args.vergleich][title]
            print(f'Arbeit einer Änderung ({title}): {work:.2f} ms gegen {other:.2f} ms, '
                  f'Verhältnis {work / other:.2f} (Ziel höchstens 0,45)')
    print('Ziel für eine Änderung: höchstens 16 ms mit den Regeln bis 2026 (bei 4-mal langsamer CPU höchstens 8 ms Arbeit)')
finally:
    browser.quit()
