#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README's pictures of the page: the 2027 example opened, at a phone's
375×667 (the CPU slowed four times) and a desktop's 1280×800, in headless Chromium.
Usage (after bash scripts/web.sh):
  /usr/bin/python3 tests/web/page/screenshots.py build-web/index.html docs"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

page, out = (os.path.abspath(a) for a in sys.argv[1:3])
url = os.environ.get('ZENSORIA_PAGE_URL', 'file://' + page)
example = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'examples', 'mss2027-beispiel.json')
browser = Browser()
try:
    d = browser.driver
    browser.open(url)
    d.execute_script('localStorage.clear()')
    browser.open(url)
    d.find_element(By.ID, 'datei').send_keys(os.path.abspath(example))
    browser.wait(lambda: 'mss2027-beispiel.json' in d.find_element(By.ID, 'meldung').text)
    for width, height in ((1280, 800), (375, 667)):
        browser.size(width, height)
        # A phone as a pupil has it: a mid-range one, its CPU four times slower.
        d.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4 if width < 600 else 1})
        time.sleep(0.5)  # the chart is drawn anew for the new width
        # A row chosen, so that "Warum?" says something; the page from its top.
        d.execute_script("document.getElementById('p-4-0').focus(); window.scrollTo(0, 0)")
        d.save_screenshot(os.path.join(out, f'web-{width}.png'))
finally:
    browser.quit()
