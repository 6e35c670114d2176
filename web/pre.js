// Runs inside the game's module before main: the save folder in the browser's
// persistent storage (IndexedDB), read before the game starts and written back
// after every save, and the sound started at the first tap.
var SAVE_DIR = '/save';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(SAVE_DIR);
  FS.mount(IDBFS, {}, SAVE_DIR);
  addRunDependency('pello-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('pello: the saved profiles could not be read:', err);
    Module['pelloSaveLoaded'] = !err;
    removeRunDependency('pello-save');
  });
});

// One copy to IndexedDB at a time; a save made while one runs is copied after it.
(function () {
  var running = false, again = false;
  function sync() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('pello: the save could not be kept:', err);
      else Module['pelloSyncs'] = (Module['pelloSyncs'] || 0) + 1;
      if (again) { again = false; sync(); }
    });
  }
  Module['pelloSaveWritten'] = sync;
  // A page being closed or hidden copies what is there once more.
  window.addEventListener('pagehide', sync);
  document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') sync(); });
})();

// Browsers start sound only after a gesture on the page.
(function () {
  function resume() {
    var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) { window.addEventListener(type, resume, true); });
})();
