// What the page tests serve and compare with: the built site, the native game headless in a game
// folder of its own, the routes nk-level plans, a plain static server and nokturo-scores.
import { execFileSync, spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { cpSync, existsSync, mkdirSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const env = process.env;
// The site of the browser build in NK_WEB_BUILD, by default build-web/ in the source tree.
export const siteDir = join(env.NK_WEB_BUILD || join(env.NK_SOURCE_DIR || '.', 'build-web'), 'site');
export const gameDir = env.NK_GAME_DIR;
export const work = resolve(env.NK_WEB_TEST_DIR || 'web-tests');

// A fresh folder under the tests' own.
export function freshDir(name) {
  const dir = join(work, name);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  return dir;
}

// A folder to play the native game in: the build's Data and Sounds linked in.
export function nativeFolder(name) {
  const dir = freshDir(name);
  for (const part of ['Data', 'Sounds']) symlinkSync(join(gameDir, part), join(dir, part));
  return dir;
}

export function runNative(args, dir) {
  return execFileSync(env.NK_GAME_BINARY, args, { cwd: dir, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

// The route nk-level plans through a shipped house, from a level intro starting at pass `from`,
// and the pass of its last line (Enter on the level-complete screen).
export function planRoute(level, from = 1) {
  const script = execFileSync(env.NK_LEVEL_TOOL, ['route', join(gameDir, 'Data', `level${level}.vmap`), '--level',
                                                  String(level), '--from', String(from)], { encoding: 'utf8' });
  const lines = script.split('\n').filter((l) => l && !l.startsWith('#'));
  return { script, enterPass: parseInt(lines[lines.length - 1], 10) };
}

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8' };

// The most plain static server: files of the folders by path prefix, their types, nothing else
// (no isolation headers), on 127.0.0.1.
export async function staticServer(mounts) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    for (const [prefix, folder] of Object.entries(mounts)) {
      if (!path.startsWith(prefix)) continue;
      const file = normalize(join(folder, path.slice(prefix.length) || 'index.html'));
      if (!file.startsWith(folder) || !existsSync(file)) break;
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
      response.end(readFileSync(file));
      return;
    }
    response.writeHead(404);
    response.end();
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}`, stop: () => new Promise((ok) => server.close(ok)) };
}

// nokturo-scores on a SQLite file of its own, serving a copy of the site (and the extra files)
// at /play/.
export async function scoreServer(name, extra = {}) {
  const dir = freshDir(name);
  const root = join(dir, 'site');
  cpSync(siteDir, root, { recursive: true });
  for (const [file, text] of Object.entries(extra)) writeFileSync(join(root, file), text);
  const child = spawn(env.NK_SCORES_BINARY, ['--listen', '127.0.0.1:0', '--db', `sqlite:${join(dir, 'scores.db')}`,
                                             '--address-key-file', join(dir, 'scores.key'), '--web-root', root],
                      { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stdout.on('data', (d) => { output += d; });
  child.stderr.on('data', (d) => { output += d; });
  for (let i = 0; i < 200 && !/listening on (\S+)/.test(output); ++i) await sleep(50);
  const found = /listening on (\S+)/.exec(output);
  if (!found) {
    child.kill('SIGKILL');
    throw new Error('nokturo-scores did not start: ' + output);
  }
  return {
    url: found[1],
    stop: async () => {
      child.kill('SIGTERM');
      await Promise.race([new Promise((ok) => child.once('exit', ok)), sleep(10000)]);
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
    },
  };
}

export const readText = (file) => readFileSync(file, 'utf8');
