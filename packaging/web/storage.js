// Runs inside the game's module before the game starts: the player's files (Config.cfg: the
// settings, the name, the high scores) live in the browser's IndexedDB, mounted where the game
// keeps them and loaded before the first frame. A browser that refuses storage plays on with the
// files in memory, and the page says so.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function loadSaves() {
  const folder = '/saves';
  const refused = (why) => {
    Module['storageRefused'] = true;
    if (Module['onStorage']) Module['onStorage'](false, why);
  };
  FS.mkdir(folder);
  try {
    if (typeof indexedDB === 'undefined') throw new Error('no IndexedDB');
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    refused(String(e));
    return;
  }
  addRunDependency('saves');
  FS.syncfs(true, (error) => {
    if (error) refused(String(error));
    else if (Module['onStorage']) Module['onStorage'](true);
    removeRunDependency('saves');
  });
});

// Written back after each save; one write at a time, the last asked for always made.
Module['keepSaves'] = (function () {
  let writing = false, again = false;
  return function keep() {
    if (Module['storageRefused']) return;
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error && Module['onStorage']) Module['onStorage'](false, String(error));
      if (again) {
        again = false;
        keep();
      }
    });
  };
})();
