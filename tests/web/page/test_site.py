#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Zensoria's hosted page (build-web/site/) in headless Chromium over a local
static web server, as a school would host it: its worker keeps it, the
browser can install it, a newer version says so, and with the server gone
the page still opens and computes. One browser session, the cases in order.
Usage: test_site.py SITE-FOLDER ZENSORIA-AUSWERTUNG EXAMPLES-DIR [TEST...]"""
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

SITE, PROGRAM, EXAMPLES = (os.path.abspath(a) for a in sys.argv[1:4])
EXAMPLE = os.path.join(EXAMPLES, 'mss2027-beispiel.json')


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class SiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A copy, so that a case can publish a newer version of it.
        cls.root = tempfile.mkdtemp(prefix='zensoria-site-test-')
        cls.site = os.path.join(cls.root, 'zensoria')
        shutil.copytree(SITE, cls.site)
        handler = functools.partial(Quiet, directory=cls.root)
        cls.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        # Below the host's root, as on a school's server.
        cls.url = f'http://127.0.0.1:{cls.server.server_address[1]}/zensoria/'
        cls.browser = Browser()
        cls.d = cls.browser.driver
        cls.browser.open(cls.url)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.stop_server()
        shutil.rmtree(cls.root, ignore_errors=True)

    @classmethod
    def stop_server(cls):
        if cls.server:
            cls.server.shutdown()
            cls.server.server_close()
            cls.server = None

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def wait_for_worker(self):
        """The worker active and in control of the page."""
        self.browser.wait(lambda: self.js("""return !!navigator.serviceWorker.controller
            && navigator.serviceWorker.controller.state === 'activated'"""), 30)

    def kept_caches(self):
        return self.d.execute_async_script('caches.keys().then(arguments[arguments.length - 1])')

    def test_0_the_schools_contact_stands_in_the_statement(self):
        """Built with ZENSORIA_WEB_KONTAKT, the statement on accessibility names
        it (as text, however it is written); without, a placeholder stands there."""
        with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as f:
            self.assertIn('class="platzhalter"', f.read())
        module = os.path.join(os.path.dirname(SITE), 'zensoria-core.js')
        maker = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'src', 'web', 'page', 'make-page.sh')
        page = os.path.join(self.root, 'kontakt.html')
        contact = 'Schule <Am Berg> & "MSS-Leitung", mss@schule.example'
        subprocess.run(['bash', maker, module, page, '--site'], check=True,
                       env=dict(os.environ, ZENSORIA_WEB_KONTAKT=contact))
        with open(page, encoding='utf-8') as f:
            html = f.read()
        self.assertIn('schreibt bitte an: Schule &lt;Am Berg&gt; &amp; &quot;MSS-Leitung&quot;, mss@schule.example</p>', html)
        self.assertNotIn('class="platzhalter"', html)

    def test_1_worker_keeps_the_page_and_the_browser_can_install_it(self):
        self.wait_for_worker()
        errors = self.d.execute_cdp_cmd('Page.getInstallabilityErrors', {})
        self.assertEqual(errors.get('installabilityErrors'), [])
        manifest = self.d.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(manifest.get('errors'), [])
        with open(os.path.join(SITE, 'sw.js'), encoding='utf-8') as f:
            version = re.search(r"VERSION = '([0-9a-f]+)'", f.read())
        self.assertEqual(self.kept_caches(), ['zensoria-' + version.group(1)])
        # Nothing in the console: neither the policy nor the worker complains.
        self.browser.open(self.url)
        self.assertEqual([e['message'] for e in self.d.get_log('browser')], [])

    def test_2_a_newer_version_says_it_is_ready(self):
        self.wait_for_worker()
        path = os.path.join(self.site, 'sw.js')
        with open(path, encoding='utf-8') as f:
            worker = f.read()
        with open(path, 'w', encoding='utf-8') as f:
            f.write(re.sub(r"VERSION = '[0-9a-f]+'", "VERSION = 'neuer'", worker))
        self.js("window.vorher = 1; navigator.serviceWorker.getRegistration().then(r => r.update())")
        self.browser.wait(lambda: 'neuere Version' in self.d.find_element(By.ID, 'meldung').text, 30)
        button = self.d.find_element(By.XPATH, "//p[@id='meldung']/button[text()='Jetzt laden']")
        button.click()
        # The page loads anew under the new worker, which dropped the old files.
        self.browser.wait(lambda: self.js("return window.vorher === undefined && document.documentElement.dataset.bereit === '1'"), 30)
        self.browser.wait(lambda: self.kept_caches() == ['zensoria-neuer'], 30)

    def test_3_offline_the_page_opens_and_computes(self):
        self.wait_for_worker()
        self.js('localStorage.clear()')
        self.stop_server()
        self.browser.open(self.url)
        self.assertEqual(self.js("return document.documentElement.dataset.bereit"), '1')
        self.d.find_element(By.ID, 'datei').send_keys(EXAMPLE)
        self.browser.wait(lambda: 'mss2027-beispiel.json' in self.d.find_element(By.ID, 'meldung').text)
        line = json.loads(subprocess.run([PROGRAM, '--json', EXAMPLE], capture_output=True, check=True).stdout)
        shown = {key: self.d.find_element(By.ID, element).text for key, element in
                 (('gesamt', 'r-gesamt'), ('note', 'r-note'), ('P', 'r-p'))}
        self.assertEqual(shown, {'gesamt': str(line['gesamt']), 'note': line['note'], 'P': str(line['block1']['P'])})


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
