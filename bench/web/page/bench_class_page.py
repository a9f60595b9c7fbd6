#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A year group on Zensoria's page in headless Chromium with the processor
slowed down fourfold (a benchmark, not a test): 150 pupils chosen as
documents, and the same pupils as one Kursliste (about 2,000 rows), from
the choice until the class table, the overview and both downloads are
ready and drawn.
Usage (after bash scripts/web.sh and a build with make_web_pupils):
  /usr/bin/python3 bench/web/page/bench_class_page.py build-web/index.html BUILD [RUNS]"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, '..', '..', '..')
sys.path.insert(0, os.path.join(root, 'tests', 'web', 'page'))
from browser import Browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

page = os.path.abspath(sys.argv[1])
build = os.path.abspath(sys.argv[2])
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
url = 'file://' + page
SLOWDOWN = 4


def spread(values):
    values = sorted(values)
    return (f'Median {statistics.median(values):7.1f} ms, kleinste {values[0]:7.1f} ms, '
            f'größte {values[-1]:7.1f} ms ({len(values)} Läufe)')


work = tempfile.mkdtemp(prefix='zensoria-klasse-bench-')
browser = Browser()
try:
    pupils = os.path.join(work, 'dokumente')
    os.mkdir(pupils)
    # 75 pupils of each table: 150 documents.
    subprocess.run([os.path.join(build, 'tests', 'web', 'make_web_pupils'), pupils, '75', '2027'], check=True)
    documents = sorted(os.path.join(pupils, f) for f in os.listdir(pupils))
    # One name per pupil, as a Kursliste holds them.
    for i, path in enumerate(documents):
        with open(path, encoding='utf-8') as f:
            document = json.load(f)
        document['name'] = f'Schüler {i + 1:03d}'
        with open(path, 'w', encoding='utf-8') as f:
            json.dump(document, f, ensure_ascii=False)
    table = os.path.join(work, 'jahrgang.csv')
    program = os.path.join(build, 'src', 'zensoria-auswertung')
    made = subprocess.run([program, '--als-kursliste', table, *documents], capture_output=True)
    cases = [('150 Dokumente gewählt', 'klasse-dateien', documents)]
    if made.returncode == 0 and os.path.exists(table):
        with open(table, 'rb') as f:
            rows = f.read().count(b'\n') - 1
        cases.append((f'eine Kursliste, {rows} Zeilen ({os.path.getsize(table)} Bytes)', 'klasse-liste', [table]))
    else:
        print('(keine Kursliste: zensoria-auswertung --als-kursliste fehlt)')
    d = browser.driver
    browser.open(url)
    d.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': SLOWDOWN})
    print(f'Prozessor {SLOWDOWN}-fach verlangsamt (Emulation.setCPUThrottlingRate)')
    for title, input_id, paths in cases:
        times = []
        for i in range(runs + 1):
            d.execute_script("performance.clearMarks(); delete document.documentElement.dataset.klasse")
            d.find_element(By.ID, input_id).send_keys('\n'.join(paths))
            t = browser.wait(lambda: d.execute_script("""const a = performance.getEntriesByName('zensoria-klasse-wahl')[0];
                const b = performance.getEntriesByName('zensoria-klasse')[0];
                return a && b ? b.startTime - a.startTime : null"""), 120)
            if i > 0:  # the first run starts the module
                times.append(t)
        shown = d.execute_script("return document.querySelectorAll('#klasse-zeilen tr').length")
        print(f'{title} bis Tabelle, Übersicht und Downloads gezeichnet sind ({shown} Schüler): ' + spread(times))
        heap = d.execute_script('return performance.memory ? performance.memory.usedJSHeapSize : null')
        if heap:
            print(f'  JavaScript-Speicher der Seite danach: {heap / 1048576:.1f} MiB')
    print('Ziel: höchstens 1 s')
finally:
    browser.quit()
    shutil.rmtree(work, ignore_errors=True)
