#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""For developing the page only: serves a page built over stub-core.js and
answers its calls with zensoria-auswertung. Usage: stub-server.py PAGE.html
PROGRAM PORT"""
import base64, http.server, json, os, re, subprocess, sys, tempfile

page, program, port = sys.argv[1], sys.argv[2], int(sys.argv[3])


def run(args, cwd):
    return subprocess.run([program] + args, cwd=cwd, capture_output=True)


def threshold(target):
    if target == 'bestehen':
        return 300
    t = int(target.replace(',', ''))
    for e in range(300, 901):
        if max(10, (1020 - e) // 18) <= t:
            return e
    return 900


def points(text):
    t = text.strip()
    if t == '':
        return {'wert': None}
    if re.fullmatch('[0-9]{1,2}', t) and int(t) <= 15:
        return {'wert': int(t)}
    return {'grund': '„%s“ sind keine Punkte: erlaubt sind ganze Zahlen von 0 bis 15, leer heißt „nicht belegt“' % t}


def answer(fn, args):
    with tempfile.TemporaryDirectory() as d:
        def put(b, name='in.json'):
            open(os.path.join(d, name), 'wb').write(b)
            return name
        if fn == 'version':
            return 'Stub'
        if fn == 'pointsEntry':
            return points(args[0])
        if fn == 'newDocument':
            return {'b64': base64.b64encode(json.dumps({'format': 'zensoria-' + args[0], 'version': 1, 'name': '',
                    'bemerkung': None, 'faecher': [], 'facharbeit': None, 'bll': None}).encode()).decode()}
        data = args[0]
        if fn == 'evaluate':
            return run(['--json', put(data, os.path.basename(args[1]))], d).stdout.decode().rstrip('\n')
        if fn == 'plan':
            return run(['--json', '--ziel', args[2], '--offen', args[3], put(data, os.path.basename(args[1]))], d).stdout.decode().rstrip('\n')
        if fn == 'planView':
            text = run(['--ziel', args[2], '--offen', args[3], put(data, os.path.basename(args[1]))], d).stdout.decode().split('\n')
            rows = [l for l in text[3:] if l.strip()]
            return {'satz': text[1].strip(), 'schwelle': threshold(args[2]), 'erreicht': [l.rstrip().endswith('erreicht') for l in rows]}
        if fn in ('convert', 'normalize'):
            rules = args[1] if fn == 'convert' else ('mss2027' if b'zensoria-mss2027' in data else 'mss2014')
            r = run(['--umwandeln', rules, put(data), 'out.json'], d)
            if r.returncode != 0:
                return {'fehler': r.stderr.decode().strip()}
            return {'bytes': {'b64': base64.b64encode(open(os.path.join(d, 'out.json'), 'rb').read()).decode()}}
        if fn == 'report':
            run(['--html', 'out.html', put(data)], d)
            return {'b64': base64.b64encode(open(os.path.join(d, 'out.html'), 'rb').read()).decode()}
        if fn == 'explain':
            line = json.loads(run(['--json', put(data)], d).stdout)
            try:
                n = len(json.loads(data).get('faecher', []))
            except ValueError:
                n = 0
            hint = 'Abitur ab 2027 (vorläufig: Änderung der AbiPrO vom 31.01.2024, Wortlaut nicht geprüft)' \
                if b'zensoria-mss2027' in data else None
            return json.dumps({'hinweis': hint, 'fehler': line.get('fehler', []), 'warum': [['(Stub) Warum?'] for _ in range(n)], 'facharbeit': None})
    raise ValueError(fn)


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a):
        pass

    def do_GET(self):
        body = open(page, 'rb').read()
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        req = json.loads(self.rfile.read(int(self.headers['Content-Length'])))
        args = [base64.b64decode(a['b64']) if isinstance(a, dict) else a for a in req['args']]
        body = json.dumps({'value': answer(req['fn'], args)}).encode()
        self.send_response(200)
        self.send_header('Content-Type', 'application/json')
        self.end_headers()
        self.wfile.write(body)


http.server.ThreadingHTTPServer(('127.0.0.1', port), Handler).serve_forever()
