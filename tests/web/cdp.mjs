// A small client of the Chrome DevTools protocol over Node's WebSocket: starts headless chromium
// on a fresh profile, opens one page and sends it commands; serves a folder on 127.0.0.1.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, readFileSync, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, extname, normalize } from 'node:path';

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// Serves `root` on 127.0.0.1 at a free port, and `extra` (a name's text) beside it; resolves to
// { url, close }.
export function serve(root, extra = {}) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    if (extra[path.slice(1)] !== undefined) {
      response.writeHead(200, { 'Content-Type': 'text/plain' }).end(extra[path.slice(1)]);
      return;
    }
    const file = join(root, path === '/' ? 'index.html' : path);
    if (!file.startsWith(root) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() })));
}

// The chromium on PATH, or CHROMIUM.
function browserPath() { return process.env.CHROMIUM || 'chromium'; }

export class Browser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), 'zudav-chromium-'));
    // WebGL without a GPU: SwiftShader, which chromium keeps behind a flag; or, with
    // ZUDAV_WEB_GL=mesa and an X display, ANGLE on Mesa's rasteriser, the one the desktop build uses.
    const gl = process.env.ZUDAV_WEB_GL === 'mesa' ? ['--use-angle=gl', '--ignore-gpu-blocklist']
      : ['--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
    const args = ['--headless', ...gl, '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--remote-debugging-port=0',
      '--autoplay-policy=user-gesture-required', 'about:blank'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    // Its own process group, so that its helper processes end with it.
    const child = spawn(browserPath(), args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
    const address = await new Promise((resolve, reject) => {
      let text = '';
      child.stderr.on('data', (chunk) => {
        text += chunk;
        const m = text.match(/DevTools listening on (ws:\S+)/);
        if (m) resolve(m[1]);
      });
      child.on('exit', (code) => reject(new Error(`chromium ended (${code}) before it listened:\n${text}`)));
    });
    const browser = new Browser(child, profile, new WebSocket(address));
    await new Promise((resolve, reject) => { browser.socket.onopen = resolve; browser.socket.onerror = reject; });
    return browser;
  }

  constructor(child, profile, socket) {
    this.child = child;
    this.profile = profile;
    this.socket = socket;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    socket.onmessage = (message) => {
      const m = JSON.parse(message.data);
      if (m.id && this.waiting.has(m.id)) {
        const { resolve, reject } = this.waiting.get(m.id);
        this.waiting.delete(m.id);
        if (m.error) reject(new Error(`${m.error.message} (${JSON.stringify(m.error.data || '')})`));
        else resolve(m.result);
      } else if (m.method) {
        for (const listener of this.listeners) listener(m);
      }
    };
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }

  // A new page; its commands go through the returned function, its events to `onEvent`.
  async openPage(onEvent) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    this.listeners.push((m) => { if (m.sessionId === sessionId) onEvent(m); });
    return (method, params) => this.send(method, params, sessionId);
  }

  async close() {
    this.socket.close();
    const ended = new Promise((resolve) => this.child.on('exit', resolve));
    process.kill(-this.child.pid, 'SIGTERM');
    await ended;
    // Chromium's helper processes may still be writing into the profile as the browser ends.
    try {
      rmSync(this.profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 250 });
    } catch (e) {
      console.log(`the browser's profile ${this.profile} stays: ${e.message}`);
    }
  }
}
