// Nokturo in headless Chromium, as a player gets it: the built site served from 127.0.0.1 by a
// plain static server and by nokturo-scores, driven in real time over the DevTools protocol. Run
// with node --experimental-websocket --test (CTest's label web, after scripts/web).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { setTimeout as sleep } from 'node:timers/promises';

import { startChromium } from './chromium.mjs';
import { decodePng } from './png.mjs';
import { freshDir, nativeFolder, planRoute, readText, runNative, scoreServer, siteDir, staticServer, work }
  from './site.mjs';

const built = siteDir && existsSync(join(siteDir, 'nokturo.wasm'));
const skip = built ? false : 'no site built (scripts/web)';
const Screen = { Title: 2, MainMenu: 3, Options: 6, HiScores: 7, ClearTable: 8, LevelIntro: 11, Play: 12,
                 LevelComplete: 13, Pause: 16, QuickHelp: 18 };

let browser, statics;
before(async () => {
  if (skip) return;
  mkdirSync(work, { recursive: true });
  browser = await startChromium();
  statics = await staticServer({ '/site/': siteDir, '/test/': work });
});
after(async () => {
  await statics?.stop();
  await browser?.stop();
});

// The page opened on the site at that address with that query; resolves once the game runs.
async function openGame(url, width = 800, height = 640) {
  const page = await browser.newPage(width, height);
  await page.goto(url);
  await page.waitFor('window.nokturo && window.nokturo.started', 'the game to start');
  return page;
}

const snapshotText = (page) => page.evaluate('window.nokturo.snapshot()');
async function snapshot(page) {
  const text = await snapshotText(page);
  return text ? JSON.parse(text) : null;
}
async function waitForSnapshot(page, done, what, limitMs = 120000) {
  const end = Date.now() + limitMs;
  for (;;) {
    const s = await snapshot(page);
    if (s && await done(s)) return s;
    if (Date.now() > end) {
      const seen = s && { ScreenState: s.ScreenState, MenuIndex: s.MenuIndex, frame: s.frame, messages: s.messages,
                          edit: nameEdit(s) };
      assert.fail(`waited in vain for ${what}; last: ${JSON.stringify(seen)}`);
    }
    await sleep(30);
  }
}
const waitForState = (page, state) => waitForSnapshot(page, (s) => s.ScreenState === state, `screen state ${state}`);

test('each house along its planned route gives the Linux build\'s snapshot and screenshot', { skip }, async (t) => {
  for (let level = 1; level <= 6; ++level) {
    await t.test(`house ${level}`, async () => {
      const dir = nativeFolder(`house${level}`);
      const route = planRoute(level);
      // The level-complete screen, its time bonus counted: the panel, the money and the score.
      const script = route.script + `${route.enterPass} screenshot end.png\n`;
      writeFileSync(join(dir, 'route.txt'), script);
      const frames = String(route.enterPass + 1);
      runNative(['--headless', '--language', 'ru', '--level', String(level), '--seed', '5', '--script', 'route.txt',
                 '--frames', frames, '--dump', 'end.json'], dir);
      const started = Date.now();
      const page = await openGame(`${statics.url}/site/?language=ru&level=${level}&seed=5&frames=${frames}&fast=1` +
                                  `&script=/test/house${level}/route.txt`);
      await page.waitFor('window.nokturo.ended !== null', 'the run to end', 300000);
      t.diagnostic(`house ${level}: ${frames} passes in ${((Date.now() - started) / 1000).toFixed(1)} s`);
      assert.equal(await page.evaluate('window.nokturo.ended'), 0);
      const text = await snapshotText(page);
      assert.equal(JSON.parse(text).ScreenState, Screen.LevelComplete);
      assert.equal(text, readText(join(dir, 'end.json')));
      const shot = await page.screenshot('#canvas');
      writeFileSync(join(dir, 'page.png'), shot);
      const browserPicture = decodePng(shot), linuxPicture = decodePng(readFileSync(join(dir, 'end.png')));
      assert.deepEqual([browserPicture.width, browserPicture.height], [linuxPicture.width, linuxPicture.height]);
      assert.ok(browserPicture.rgb.equals(linuxPicture.rgb), 'the canvas shows other pixels than the Linux screenshot');
      await page.close();
    });
  }
});

// How far along the house the burglar is: the room's place and his place in it.
const along = (s) => s.player.column * 200 + s.player.roomPosition;

test('real keys take the page from the title into the first house, walk and pause', { skip }, async (t) => {
  const page = await openGame(`${statics.url}/site/`);
  const title = await waitForState(page, Screen.Title);
  // Without a language in the address the game speaks the browser's: headless Chromium's is English.
  assert.equal(title.language, await page.evaluate(`/^(ru|uk|be|kk)\\b/i.test(navigator.language) ? 'ru' : 'en'`));
  const firstFrame = await page.evaluate('performance.now()');
  t.diagnostic(`the title's first frame ${Math.round(firstFrame)} ms after navigation (at most; pass ${title.frame})`);
  await page.tap('Space');
  await waitForState(page, Screen.MainMenu);
  await page.tap('Enter');  // Start
  await waitForState(page, Screen.LevelIntro);
  await page.tap('Enter');
  await waitForState(page, Screen.QuickHelp);
  // The help sheet takes a key only once it has faded in and waits.
  const playing = await waitForSnapshot(page, async (s) => {
    if (s.ScreenState === Screen.QuickHelp) await page.tap('Enter');
    return s.ScreenState === Screen.Play;
  }, 'the help sheet to let go');

  // The steps a second the frame timer holds in play, on the page's own animation frames.
  const [t0, s0] = [await page.evaluate('performance.now()'), playing];
  await sleep(4000);
  const [t1, s1] = [await page.evaluate('performance.now()'), await snapshot(page)];
  const steps = (s1.ticks - s0.ticks) / ((t1 - t0) / 1000);
  t.diagnostic(`${steps.toFixed(1)} steps a second in play (${s1.frame - s0.frame} animation frames)`);
  assert.ok(steps > 110 && steps < 125, `${steps} steps a second`);

  const from = along(s1);
  await page.key('Right', 'keyDown');
  await waitForSnapshot(page, (s) => s.RightHeld === true && along(s) - from >= 40, 'the burglar walking');
  await page.key('Right', 'keyUp');
  await waitForSnapshot(page, (s) => s.RightHeld === false, 'the arrow let go');
  await page.tap('P');
  assert.equal((await waitForState(page, Screen.Pause)).timers.clock, false);
  await page.tap('P');
  assert.equal((await waitForState(page, Screen.Play)).timers.clock, true);
  // The arrows never scrolled the page under the game.
  assert.equal(await page.evaluate('window.scrollY'), 0);
  assert.deepEqual(page.dialogs, []);
  await page.close();
});

// The name edit of the options screen.
const nameEdit = (s) => s.widgets.find((w) => w.name === 'Edit');

test('the name and the table are kept in the browser\'s storage across a reload', { skip }, async () => {
  const page = await openGame(`${statics.url}/site/?seed=3&language=ru`);
  await waitForState(page, Screen.Title);
  const defaults = (await snapshot(page)).HiScores;
  await page.tap('Space');
  await waitForState(page, Screen.MainMenu);
  await page.tap('Down');
  await waitForSnapshot(page, (s) => s.MenuIndex === 1, 'Options chosen');
  await page.tap('Enter');
  await waitForState(page, Screen.Options);
  await page.tap('Up');
  await page.tap('Enter');  // the name, editing it
  await waitForSnapshot(page, (s) => nameEdit(s)?.focused === true, 'the name edit editing');
  for (let i = 0; i < 12; ++i) await page.tap('Backspace');
  await waitForSnapshot(page, (s) => nameEdit(s).text === '', 'the name cleared');
  // A Backspace acts when the screen's next step sees its release; a letter that comes in the same
  // animation frame as the last release would go first and be the one it deletes.
  await sleep(500);
  await page.type('ghbdtn');
  await waitForSnapshot(page, (s) => nameEdit(s).text === 'привет', 'the name typed in Russian letters');
  await page.tap('Enter');
  await waitForSnapshot(page, (s) => nameEdit(s).focused === false, 'editing ended');
  await page.tap('Down');
  await page.tap('Enter');  // Apply
  assert.equal((await waitForState(page, Screen.MainMenu)).PlayerName, 'привет');

  await page.reload();
  await page.waitFor('window.nokturo && window.nokturo.started', 'the game to start again');
  const again = await waitForState(page, Screen.Title);
  assert.equal(again.PlayerName, 'привет');
  assert.deepEqual(again.HiScores, defaults);
  assert.equal(await page.evaluate('document.getElementById("notice").textContent'), '');
  await page.close();
});

test('a game played in the page reports its score to the server that serves it', { skip }, async (t) => {
  const route = planRoute(1);
  // The first house along its route, the second given up at once, a name typed and the score sent.
  const intro = route.enterPass + 15, play = intro + 830;
  let script = route.script;
  for (const [pass, command] of [[intro, 'tap Enter'], [play, 'tap Escape'], [play + 10, 'tap Up'],
                                 [play + 20, 'tap Enter'], [play + 40, 'type Зед'], [play + 60, 'tap Enter'],
                                 [play + 70, 'tap Up'], [play + 80, 'tap Enter']])
    script += `${pass} ${command}\n`;
  const server = await scoreServer('score-server', { 'reported.txt': script });
  try {
    const page = await openGame(`${server.url}/play/?level=1&seed=5&fast=1&script=reported.txt`);
    // The version's reply comes between two animation frames, and the report goes on from there.
    const shown = await waitForSnapshot(page, (s) => s.ScreenState === Screen.HiScores && s.requests.length === 2,
                                        'the table after the report', 300000);
    assert.deepEqual(shown.requests.map((r) => r.replace(/inf=.*/, 'inf=')),
                     [`${server.url}/cgi/version.pl?version&prg=Nokturo`,
                      `${server.url}/cgi/version.pl?hs&prg=Nokturo&inf=`]);
    assert.deepEqual(shown.messages, []);
    const listed = await page.evaluate(`fetch('/api/scores').then((r) => r.json())`);
    t.diagnostic(`the server lists: ${JSON.stringify(listed).slice(0, 200)}`);
    assert.match(JSON.stringify(listed), /Зед/);
    await page.close();
  } finally {
    await server.stop();
  }
});

test('the online table and the links open in a new tab', { skip }, async () => {
  const server = await scoreServer('links');
  try {
    // The English edition's online table is the server's page in English.
    const page = await openGame(`${server.url}/play/?language=en`);
    await waitForState(page, Screen.Title);
    await page.tap('Space');
    await waitForState(page, Screen.MainMenu);
    await page.tap('Down');
    await page.tap('Down');
    await waitForSnapshot(page, (s) => s.MenuIndex === 2, 'the table chosen');
    await page.tap('Enter');
    await waitForState(page, Screen.HiScores);
    const opened = page.waitForTarget((info) => info.url.includes('/cgi/version.pl?prg=Nokturo&show&type=0'));
    await page.tap('Right');
    await waitForSnapshot(page, (s) => s.MenuIndex === 1, 'Online chosen');
    await page.tap('Enter');
    const tab = await opened;
    assert.equal(tab.url, `${server.url}/cgi/version.pl?prg=Nokturo&show&type=0&lang=en`);
    await page.close();
  } finally {
    await server.stop();
  }
});

test('the whole site is small enough to send', { skip }, async (t) => {
  let raw = 0, sent = 0;
  for (const name of readdirSync(siteDir)) {
    const bytes = readFileSync(join(siteDir, name));
    raw += statSync(join(siteDir, name)).size;
    sent += gzipSync(bytes, { level: 9 }).length;
  }
  t.diagnostic(`the site: ${(raw / 1048576).toFixed(2)} MB, ${(sent / 1048576).toFixed(2)} MB gzip-compressed`);
  // Both editions' pictures travel with every page (the English library reads over the Russian):
  // 5.4 MB with the Russian alone, 6.9 MB with both; this keeps it from growing further.
  assert.ok(sent < 7 * 1048576, `${sent} bytes`);
});
