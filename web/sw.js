// Keeps the whole game (page, code, data of every language) in the browser's
// cache at the first visit, so that it opens later without a network. web.sh
// fills in the build's file list and its version; a new build installs a new
// cache and drops the old one.
'use strict';
var VERSION = '@PELLO_BUILD@';
var CACHE = 'pello-' + VERSION;
var FILES = [@PELLO_FILES@];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf('pello-') === 0 && k !== CACHE; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// The cache first: every file of a build is there after the install; anything
// else (or a cache lost to the browser) comes from the network and is kept.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, {ignoreSearch: true}).then(function (hit) {
      if (hit) return hit;
      return fetch(request).then(function (response) {
        if (response.ok) cache.put(request, response.clone());
        return response;
      });
    });
  }));
});
