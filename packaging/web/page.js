// The page around the game: the harness's options from the query, the loading bar, the full-screen
// button, the keys only while the game has focus, the player's storage, and window.nokturo for
// whoever drives the page (the tests).
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const problem = (text) => {
    $('loading').hidden = true;
    $('problem').textContent = text;
    $('problem').hidden = false;
  };
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    problem('Этот браузер не умеет WebAssembly, а без него игра не запустится. Откройте страницу в свежем Chrome, Firefox, Safari или Edge.');
    return;
  }

  // ?level=1&seed=7&script=URL&frames=N&fast=1&server=URL, as the game's --level, --seed,
  // --script, --frames, --headless (the virtual clock, as fast as the page can) and --score-server.
  const query = new URLSearchParams(location.search);
  const args = [];
  const number = (name, option) => {
    const value = query.get(name);
    if (value !== null && /^\d{1,9}$/.test(value)) args.push(option, value);
  };
  number('level', '--level');
  number('seed', '--seed');
  number('frames', '--frames');
  if (query.get('fast') === '1') args.push('--headless');
  // The score server that serves the page is the one it reports to, unless another is named.
  const server = query.get('server') || (/^https?:$/.test(location.protocol) ? location.origin : '');
  if (server) args.push('--score-server', server);
  const scriptUrl = query.get('script');
  if (scriptUrl) args.push('--script', '/tmp/script.txt');

  const notice = (text) => { $('notice').textContent = text; };
  const progress = (text, fraction) => {
    $('status').textContent = text;
    if (fraction !== undefined) $('fill').style.width = Math.round(fraction * 100) + '%';
  };

  const api = { started: false, ended: null, snapshot: () => null };
  window.nokturo = api;

  window.Module = {
    canvas,
    arguments: args,
    preRun: [function () {
      // Keys reach the game only while its picture has focus, so the page scrolls as usual
      // otherwise, and never under the arrows while playing.
      ENV.SDL_EMSCRIPTEN_KEYBOARD_ELEMENT = '#canvas';
      if (scriptUrl) {
        addRunDependency('script');
        fetch(scriptUrl).then((r) => r.ok ? r.text() : Promise.reject(new Error('HTTP ' + r.status)))
          .then((text) => { FS.mkdirTree('/tmp'); FS.writeFile('/tmp/script.txt', text); })
          .catch((e) => problem('Сценарий ' + scriptUrl + ' не загрузился: ' + e.message))
          .finally(() => removeRunDependency('script'));
      }
    }],
    setStatus: (text) => {
      // Emscripten says "Downloading data... (done/total)" while the data file comes.
      const m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m) progress('Загрузка картинок и звуков: ' + Math.round(m[1] / 1048576 * 10) / 10 + ' из ' +
                      Math.round(m[2] / 1048576 * 10) / 10 + ' МБ', m[1] / m[2]);
    },
    onStorage: (ok, why) => {
      if (!ok) notice('Браузер не даёт этой странице хранилища: настройки и рекорды не сохранятся после закрытия.' +
                      (why ? ' (' + why + ')' : ''));
    },
    onRuntimeInitialized: () => {
      api.started = true;
      api.snapshot = () => Module.UTF8ToString(Module._nk_snapshot());
      $('loading').hidden = true;
      canvas.focus();
    },
    onGameEnd: (status) => { api.ended = status; },
    onAbort: (what) => problem('Игра остановилась: ' + what),
    printErr: (text) => console.warn(text),
  };

  canvas.addEventListener('mousedown', () => canvas.focus());
  $('fullscreen').addEventListener('click', () => {
    const stage = $('stage');
    (stage.requestFullscreen ? stage.requestFullscreen() : Promise.reject()).then(() => canvas.focus(), () => {});
  });
  // A page is left without a close box: the game saves its settings and scores as its close does.
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden' && Module._nk_page_hidden) Module._nk_page_hidden();
  });

  // The data first (it hooks itself into the module), then the game.
  const load = (src) => new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = () => reject(new Error(src));
    document.body.appendChild(script);
  });
  progress('Загрузка игры…', 0.02);
  load('nokturo-data.js').then(() => load('nokturo.js'))
    .catch((e) => problem('Не загрузилась часть игры (' + e.message + '). Обновите страницу.'));
})();
