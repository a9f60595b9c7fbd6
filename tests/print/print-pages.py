#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints HTML pages to PDF in one headless Chromium, as a reader would.

    print-pages.py OUT_DIR PAGE.html ...

writes OUT_DIR/PAGE.pdf for every page: A4 unless the page's own @page rule
says otherwise, the page's own margins, no header or footer. One browser
prints them all (the DevTools command Page.printToPDF), which costs a
fraction of a Chromium started for each page.
"""
import base64
import os
import pathlib
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# A4 paper, backgrounds printed, no header or footer; the page's own @page
# rule (size and margins) comes first, as when Chromium prints a page given
# on its command line.
PDF_OPTIONS = {
    "paperWidth": 8.27,
    "paperHeight": 11.69,
    "preferCSSPageSize": True,
    "printBackground": True,
    "displayHeaderFooter": False,
}


def main(argv):
    if len(argv) < 3:
        sys.stderr.write("Aufruf: print-pages.py AUSGABEORDNER SEITE.html ...\n")
        return 2
    out_dir = pathlib.Path(argv[1])
    pages = [pathlib.Path(p).resolve() for p in argv[2:]]
    profile = tempfile.mkdtemp(prefix="zensoria-print-")
    options = webdriver.ChromeOptions()
    for arg in (
        "--headless",
        "--disable-gpu",
        # Containers keep /dev/shm small.
        "--disable-dev-shm-usage",
        "--no-first-run",
        # A profile of its own: parallel runs do not share Chromium's lock.
        "--user-data-dir=" + profile,
    ):
        options.add_argument(arg)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for binary in ("/usr/lib/chromium/chromium", shutil.which("chromium")):
        if binary and os.path.exists(binary):
            options.binary_location = binary
            break
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    try:
        for page in pages:
            driver.get(page.as_uri())
            pdf = driver.execute_cdp_cmd("Page.printToPDF", PDF_OPTIONS)
            data = base64.b64decode(pdf["data"])
            if not data:
                sys.stderr.write(f"FEHLER: {page}: leeres PDF\n")
                return 1
            (out_dir / (page.stem + ".pdf")).write_bytes(data)
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
