// Debian's Chromium, headless, started for a test with a fresh profile and driven over the
// DevTools protocol on 127.0.0.1; stopped after. Node 20 needs --experimental-websocket.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

// The flags known to work here: no sandbox as root, no GPU (WebGL, where a page wants it, through
// SwiftShader), and none of the background traffic this machine's closed network refuses.
const FLAGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage', '--hide-scrollbars', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  // A page's animation frames and timers keep their pace though nobody looks at it.
  '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows', '--remote-debugging-address=127.0.0.1',
  '--remote-debugging-port=0',
];

export async function startChromium(binary = process.env.NK_CHROMIUM || '/usr/bin/chromium') {
  const profile = mkdtempSync(join(tmpdir(), 'nokturo-chromium-'));
  const child = spawn(binary, [...FLAGS, `--user-data-dir=${profile}`, 'about:blank'],
                      { stdio: ['ignore', 'ignore', 'pipe'] });
  let errors = '';
  child.stderr.on('data', (d) => { errors = (errors + d).slice(-4000); });
  let endpoint;
  for (let i = 0; i < 300 && !endpoint; ++i) {
    try {
      const [port, path] = readFileSync(join(profile, 'DevToolsActivePort'), 'utf8').split('\n');
      if (port && path) endpoint = `ws://127.0.0.1:${port}${path}`;
    } catch { /* not written yet */ }
    if (!endpoint) await sleep(100);
  }
  if (!endpoint) {
    child.kill('SIGKILL');
    rmSync(profile, { recursive: true, force: true });
    throw new Error('Chromium did not open its DevTools port: ' + errors);
  }
  const browser = new Browser(child, profile, await Connection.open(endpoint));
  return browser;
}

class Connection {
  static open(url) {
    return new Promise((resolve, reject) => {
      const socket = new WebSocket(url);
      socket.onopen = () => resolve(new Connection(socket));
      socket.onerror = () => reject(new Error('cannot reach ' + url));
    });
  }

  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    socket.onmessage = (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.waiting.has(message.id)) {
        const { resolve, reject } = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) reject(new Error(JSON.stringify(message.error)));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    };
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }
}

class Browser {
  constructor(child, profile, connection) {
    this.child = child;
    this.profile = profile;
    this.connection = connection;
  }

  // A new tab of the given size in CSS pixels, at one device pixel per CSS pixel.
  async newPage(width = 800, height = 640) {
    const { targetId } = await this.connection.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.connection.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this.connection, sessionId, targetId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
    await page.send('Emulation.setFocusEmulationEnabled', { enabled: true });
    return page;
  }

  async stop() {
    try {
      await Promise.race([this.connection.send('Browser.close'), sleep(5000)]);
    } catch { /* gone already */ }
    this.connection.socket.close();
    if (this.child.exitCode === null) {
      this.child.kill('SIGTERM');
      await Promise.race([new Promise((r) => this.child.once('exit', r)), sleep(5000)]);
      if (this.child.exitCode === null) this.child.kill('SIGKILL');
    }
    rmSync(this.profile, { recursive: true, force: true });
  }
}

// Keys as a keyboard sends them: the DOM's key and code, Windows' key code.
const KEYS = {
  Enter: ['Enter', 'Enter', 13], Escape: ['Escape', 'Escape', 27], Space: [' ', 'Space', 32],
  Left: ['ArrowLeft', 'ArrowLeft', 37], Up: ['ArrowUp', 'ArrowUp', 38], Right: ['ArrowRight', 'ArrowRight', 39],
  Down: ['ArrowDown', 'ArrowDown', 40], Ctrl: ['Control', 'ControlLeft', 17], Backspace: ['Backspace', 'Backspace', 8],
  P: ['p', 'KeyP', 80], F1: ['F1', 'F1', 112],
};

class Page {
  constructor(connection, sessionId, targetId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.dialogs = [];
    this.console = [];
    connection.listeners.push((message) => {
      if (message.sessionId !== sessionId) return;
      // The game's message boxes are the browser's alerts: written down and answered with OK.
      if (message.method === 'Page.javascriptDialogOpening') {
        this.dialogs.push(message.params.message);
        this.send('Page.handleJavaScriptDialog', { accept: true }).catch(() => {});
      }
      if (message.method === 'Runtime.consoleAPICalled')
        this.console.push(message.params.args.map((a) => a.value).join(' '));
      if (message.method === 'Runtime.exceptionThrown')
        this.console.push('exception: ' + JSON.stringify(message.params.exceptionDetails.exception?.description));
    });
  }

  send(method, params = {}) { return this.connection.send(method, params, this.sessionId); }

  async goto(url) {
    const loaded = this.waitForEvent('Page.loadEventFired');
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    const loaded = this.waitForEvent('Page.loadEventFired');
    await this.send('Page.reload', { ignoreCache: false });
    await loaded;
  }

  waitForEvent(method, limitMs = 60000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('no ' + method)), limitMs);
      this.connection.listeners.push((message) => {
        if (message.sessionId === this.sessionId && message.method === method) {
          clearTimeout(timer);
          resolve(message.params);
        }
      });
    });
  }

  async evaluate(expression) {
    const { result, exceptionDetails } =
        await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(expression + ': ' + JSON.stringify(exceptionDetails));
    return result.value;
  }

  // Polls the expression until it is truthy; its value.
  async waitFor(expression, what, limitMs = 120000) {
    const end = Date.now() + limitMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error('waited in vain for ' + what + '; console: ' + this.console.join('\n'));
      await sleep(50);
    }
  }

  async key(name, type) {
    const [key, code, keyCode] = KEYS[name];
    const text = type === 'keyDown' && key.length === 1 ? key : undefined;
    await this.send('Input.dispatchKeyEvent',
                    { type: text ? 'keyDown' : type === 'keyDown' ? 'rawKeyDown' : 'keyUp', key, code, text,
                      windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
  }
  async tap(name) {
    await this.key(name, 'keyDown');
    await sleep(60);
    await this.key(name, 'keyUp');
  }
  // Latin letters typed as a US keyboard types them, a key each.
  async type(text) {
    for (const ch of text) {
      const upper = ch.toUpperCase(), keyCode = upper.charCodeAt(0);
      const key = { key: ch, code: 'Key' + upper, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
      await this.send('Input.dispatchKeyEvent', { type: 'keyDown', text: ch, ...key });
      await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
      await sleep(100);  // a quick typist's pace
    }
  }

  // The element's pixels as the page shows them, a PNG.
  async screenshot(selector) {
    const box = await this.evaluate(`(() => { const r = document.querySelector(${JSON.stringify(selector)})
        .getBoundingClientRect(); return {x: r.x, y: r.y, width: r.width, height: r.height}; })()`);
    const { data } = await this.send('Page.captureScreenshot',
                                     { format: 'png', clip: { ...box, scale: 1 }, captureBeyondViewport: false });
    return Buffer.from(data, 'base64');
  }

  // A tab the page opens, once its address satisfies the test.
  async waitForTarget(satisfies, limitMs = 30000) {
    await this.connection.send('Target.setDiscoverTargets', { discover: true });
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('no new tab')), limitMs);
      this.connection.listeners.push((message) => {
        const info = message.params?.targetInfo;
        if (!info || info.targetId === this.targetId || info.type !== 'page') return;
        if ((message.method === 'Target.targetCreated' || message.method === 'Target.targetInfoChanged') &&
            satisfies(info)) {
          clearTimeout(timer);
          resolve(info);
        }
      });
    });
  }

  close() { return this.connection.send('Target.closeTarget', { targetId: this.targetId }); }
}
