#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Timings of Zensoria's page in headless Chromium (a benchmark, not a test):
the page's size, the page opened from disk until its first result is on the
screen, and one typed change until result and planner are on the screen,
for a document of the rules up to 2026 and one from 2027.
Usage (after bash scripts/web.sh):
  /usr/bin/python3 bench/web/page/bench_page.py build-web/index.html [RUNS]"""
import os
import statistics
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, '..', '..', '..')
sys.path.insert(0, os.path.join(root, 'tests', 'web', 'page'))
from browser import Browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

page = os.path.abspath(sys.argv[1])
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
url = os.environ.get('ZENSORIA_PAGE_URL', 'file://' + page)


def spread(values):
    values = sorted(values)
    return (f'Median {statistics.median(values):7.2f} ms, kleinste {values[0]:7.2f} ms, '
            f'90 % {values[int(len(values) * 0.9) - 1]:7.2f} ms ({len(values)} Läufe)')


print(f'Seite: {os.path.getsize(page)} Bytes ({os.path.getsize(page) / 1024:.0f} KiB), Ziel höchstens 1 MB')
browser = Browser()
try:
    d = browser.driver
    # From disk to the first result: a fresh page each time, an empty document.
    browser.open(url)
    d.execute_script('localStorage.clear()')
    first, contentful = [], []
    for _ in range(runs):
        browser.open(url)
        t = browser.wait(lambda: d.execute_script(
            "const m = performance.getEntriesByName('zensoria-ergebnis')[0]; return m ? m.startTime : null"))
        first.append(t)
        fcp = d.execute_script("const p = performance.getEntriesByName('first-contentful-paint')[0]; return p ? p.startTime : null")
        if fcp:
            contentful.append(fcp)
    print('Öffnen bis zum ersten Ergebnis:  ' + spread(first) + ', Ziel höchstens 300 ms')
    if contentful:
        print('  (erstes Bild überhaupt:        ' + spread(contentful) + ')')

    # One typed points entry until result and planner are drawn.
    for name, title in (('mss2014-beispiel.json', 'Regeln bis 2026'), ('mss2027-beispiel.json', 'Regeln ab 2027')):
        browser.open(url)
        d.find_element(By.ID, 'datei').send_keys(os.path.abspath(os.path.join(root, 'examples', name)))
        browser.wait(lambda: name in d.find_element(By.ID, 'meldung').text)
        painted, handler, work = [], [], []
        for i in range(runs * 3):
            # The change is typed right after a frame, as a key press comes
            # at any time; the frame that shows it is drawn at the next
            # refresh of the screen (the wait for it is no work of the page).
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
            handler.append(t[0])
            painted.append(t[1])
            work.append(t[2])
        print(f'Eine Änderung ({title}), bis Ergebnis und Planer gezeichnet sind: ' + spread(painted))
        print('  davon Arbeit (Antworten des Kerns, Seite setzen, Bild zeichnen): ' + spread(work))
        print('  davon die Antworten des Kerns und das Setzen der Seite:  ' + spread(handler))
    print('Ziel für eine Änderung: höchstens 16 ms mit den Regeln bis 2026')
finally:
    browser.quit()
