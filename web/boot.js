// Starts the game in the page: the game's data for the boot (everything but
// the spoken clips of the other languages), the game itself, then the other
// languages' clips in the background; and the service worker that keeps it
// all for the next visit without a network.
(function () {
  'use strict';
  var LANGUAGES = ['de', 'en', 'es', 'fa', 'fr', 'it', 'ko', 'la', 'pt', 'ru'];
  var wanted = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  var lang = wanted.slice(0, 2).toLowerCase();
  if (LANGUAGES.indexOf(lang) < 0) lang = 'en';
  var canvas = document.getElementById('canvas');
  var bar = document.getElementById('bar');
  var side = function (v) { return Math.max(64, Math.min(8192, Math.round(v))); };

  var Module = window.Module = {
    canvas: canvas,
    arguments: ['--data', '/pello', '--data-dir', '/save',
                '--size', side(window.innerWidth) + 'x' + side(window.innerHeight)],
    pelloBootLanguage: lang,
    locateFile: function (path) { return /\.data$/.test(path) ? 'data/' + path : path; },
    pelloFrames: 0,
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    pelloStarted: function () {
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          document.getElementById('loading').className = 'done';
          loadOtherLanguages();
        });
      });
    },
    pelloEnded: function (code) { console.log('pello: ended with ' + code); }
  };

  function script(src, done) {
    var s = document.createElement('script');
    s.src = src;
    s.async = false;
    if (done) s.onload = done;
    document.body.appendChild(s);
  }
  // The other languages' clips: fetched once the first screen is up.
  function loadOtherLanguages() {
    LANGUAGES.filter(function (l) { return l !== lang; }).forEach(function (l) { script('data/lang-' + l + '.js'); });
  }

  script('data/core.js');
  script('data/lang-' + lang + '.js');
  script('pello.js');

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('pello: no offline copy:', e); });
  }
})();
