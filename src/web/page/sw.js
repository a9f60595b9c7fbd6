// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker of Zensoria's hosted page (build-web/site/): it keeps the
// page, its manifest and its icons, so that the page opens and computes
// offline after the first visit. Each build names its files' checksum here;
// a browser that finds another one installs the new version beside the old,
// and the page says that it is ready („Jetzt laden“ lets it take over).
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'zensoria-' + VERSION;
const FILES = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('zensoria-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'aktivieren')
    self.skipWaiting();
});

// The kept files first, so that the version the page runs is one whole
// build; anything else of this site from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true })
    .then((kept) => kept || (request.mode === 'navigate' ? cache.match('./') : undefined))
    .then((kept) => kept || fetch(request))));
});
