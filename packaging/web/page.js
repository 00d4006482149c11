// The page around the game: the harness's options from the query, the loading bar, the full-screen
// button, the keys only while the game has focus, the player's storage, and window.nokturo for
// whoever drives the page (the tests).
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  // The page speaks the reader's language: Russian to those whose browser prefers Russian,
  // Ukrainian, Belarusian or Kazakh, English to everyone else.
  const russian = /^(ru|uk|be|kk)\b/i.test(navigator.language || '');
  const say = russian ? {
    noWasm: 'Этот браузер не умеет WebAssembly, а без него игра не запустится. Откройте страницу в свежем Chrome, Firefox, Safari или Edge.',
    loadingGame: 'Загрузка игры…',
    loadingData: (done, total) => 'Загрузка картинок и звуков: ' + done + ' из ' + total + ' МБ',
    noScript: (url, why) => 'Сценарий ' + url + ' не загрузился: ' + why,
    noStorage: 'Браузер не даёт этой странице хранилища: настройки и рекорды не сохранятся после закрытия.',
    stopped: (what) => 'Игра остановилась: ' + what,
    partMissing: (what) => 'Не загрузилась часть игры (' + what + '). Обновите страницу.',
    fullScreen: 'Во весь экран',
    hint: 'Щёлкните по игре, чтобы играть с клавиатуры; звук включится с первой клавишей.',
  } : {
    noWasm: 'This browser has no WebAssembly, and the game cannot start without it. Open the page in a recent Chrome, Firefox, Safari or Edge.',
    loadingGame: 'Loading the game…',
    loadingData: (done, total) => 'Loading pictures and sounds: ' + done + ' of ' + total + ' MB',
    noScript: (url, why) => 'The script ' + url + ' did not load: ' + why,
    noStorage: 'The browser gives this page no storage: settings and high scores will not be kept after it closes.',
    stopped: (what) => 'The game stopped: ' + what,
    partMissing: (what) => 'Part of the game did not load (' + what + '). Reload the page.',
    fullScreen: 'Full screen',
    hint: 'Click the game to play with the keyboard; the sound starts with the first key.',
  };
  document.documentElement.lang = russian ? 'ru' : 'en';
  if (!russian) {
    document.title = 'Nokturo';
    canvas.setAttribute('aria-label', 'Nokturo');
  }
  $('fullscreen').textContent = say.fullScreen;
  $('hint').textContent = say.hint;
  const problem = (text) => {
    $('loading').hidden = true;
    $('problem').textContent = text;
    $('problem').hidden = false;
  };
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    problem(say.noWasm);
    return;
  }

  // ?level=1&seed=7&script=URL&frames=N&fast=1&server=URL&language=ru, as the game's --level,
  // --seed, --script, --frames, --headless (the virtual clock, as fast as the page can),
  // --score-server and --language; without a language the game takes the browser's.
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
  const language = query.get('language');
  if (language === 'ru' || language === 'en') args.push('--language', language);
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
          .catch((e) => problem(say.noScript(scriptUrl, e.message)))
          .finally(() => removeRunDependency('script'));
      }
    }],
    setStatus: (text) => {
      // Emscripten says "Downloading data... (done/total)" while the data file comes.
      const m = /\((\d+)\/(\d+)\)/.exec(text || '');
      const mb = (bytes) => Math.round(bytes / 1048576 * 10) / 10;
      if (m) progress(say.loadingData(mb(m[1]), mb(m[2])), m[1] / m[2]);
    },
    onStorage: (ok, why) => {
      if (!ok) notice(say.noStorage + (why ? ' (' + why + ')' : ''));
    },
    onRuntimeInitialized: () => {
      api.started = true;
      api.snapshot = () => Module.UTF8ToString(Module._nk_snapshot());
      $('loading').hidden = true;
      canvas.focus();
    },
    onGameEnd: (status) => { api.ended = status; },
    onAbort: (what) => problem(say.stopped(what)),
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
  progress(say.loadingGame, 0.02);
  load('nokturo-data.js').then(() => load('nokturo.js'))
    .catch((e) => problem(say.partMissing(e.message)));
})();
