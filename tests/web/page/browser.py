# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Chromium, headless, driven through chromium-driver: one session
for the page's tests, its screenshots and its benchmarks."""
import json
import os
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = os.environ.get('ZENSORIA_CHROMIUM', '/usr/bin/chromium')
DRIVER = os.environ.get('ZENSORIA_CHROMEDRIVER', '/usr/bin/chromedriver')


class Browser:
    def __init__(self, width=1280, height=800):
        self.downloads = tempfile.mkdtemp(prefix='zensoria-web-')
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for a in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                  '--no-first-run', '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--disable-default-apps', '--lang=de-DE',
                  '--user-data-dir=' + os.path.join(self.downloads, 'profil'),
                  f'--window-size={width},{height}'):
            options.add_argument(a)
        options.add_experimental_option('prefs', {
            'download.default_directory': os.path.join(self.downloads, 'dateien'),
            'download.prompt_for_download': False,
            'intl.accept_languages': 'de-DE',
        })
        # Every request the page makes is written to the performance log.
        options.set_capability('goog:loggingPrefs', {'performance': 'ALL', 'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(DRIVER), options=options)
        self.driver.execute_cdp_cmd('Page.setDownloadBehavior', {
            'behavior': 'allow', 'downloadPath': os.path.join(self.downloads, 'dateien')})
        self.requests = []

    def size(self, width, height):
        # The viewport itself, not the window around it.
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': width < 600})

    def open(self, url, timeout=20):
        self.driver.get(url)
        self.wait(lambda: self.driver.execute_script(
            "return document.documentElement.dataset.bereit === '1' || document.getElementById('meldung').textContent"),
            timeout)

    def wait(self, condition, timeout=20):
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError('Zeitüberschreitung beim Warten auf die Seite')
            time.sleep(0.02)

    def collect_requests(self):
        for entry in self.driver.get_log('performance'):
            message = json.loads(entry['message'])['message']
            if message.get('method') == 'Network.requestWillBeSent':
                params = message['params']
                # The browser's own start page loads its parts from chrome://.
                if not params.get('documentURL', '').startswith('chrome://'):
                    self.requests.append(params['request']['url'])
        return self.requests

    def downloaded(self, name, timeout=20):
        path = os.path.join(self.downloads, 'dateien', name)
        self.wait(lambda: os.path.exists(path) and not os.path.exists(path + '.crdownload'), timeout)
        return path

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.downloads, ignore_errors=True)
