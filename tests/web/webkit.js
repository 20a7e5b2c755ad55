// WebKit for the page's tests: WebKitGTK's MiniBrowser driven by
// WebKitWebDriver over classic WebDriver (plain HTTP and JSON), with the
// small part of puppeteer's page that the tests use. Classic WebDriver runs
// no script before a page's own, so the page is served from 127.0.0.1 with
// that script first in its head (servePage); the page itself is unchanged.
// MiniBrowser needs an X screen: each browser gets a private Xvfb of the
// project's (scripts/with-xvfb.sh) the size of its viewport, so that its
// full screen is the viewport's size, as in headless Chromium.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const net = require('node:net');

const path = require('node:path');

const driverPath = process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const withXvfb = path.join(__dirname, '..', '..', 'scripts', 'with-xvfb.sh');

// MiniBrowser lies in WebKitGTK's library folder, under its API version.
function miniBrowser() {
  const arch = execFileSync('dpkg-architecture', ['-qDEB_HOST_MULTIARCH']).toString().trim();
  for (const api of ['4.1', '4.0', '6.0']) {
    const file = `/usr/lib/${arch}/webkit2gtk-${api}/MiniBrowser`;
    if (fs.existsSync(file)) return file;
  }
  return null;
}

function available() {
  if (!fs.existsSync(driverPath)) return `no WebKitWebDriver at ${driverPath}: run scripts/install-deps.sh browsers`;
  if (!miniBrowser()) return 'no MiniBrowser of WebKitGTK: run scripts/install-deps.sh browsers';
  return null;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const RequestPatience = 120000;

function request(port, method, path, body) {
  const data = body === undefined ? null : Buffer.from(JSON.stringify(body));
  return new Promise((resolve, reject) => {
    const req = http.request({
      host: '127.0.0.1', port, method, path,
      headers: data ? { 'Content-Type': 'application/json', 'Content-Length': data.length } : {},
    }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => {
        let reply = null;
        try {
          reply = JSON.parse(Buffer.concat(chunks).toString() || '{}');
        } catch (e) {
          reject(new Error(`${method} ${path}: ${res.statusCode} not JSON`));
          return;
        }
        resolve({ status: res.statusCode, value: reply.value });
      });
    });
    req.on('error', reject);
    // A browser held by a dialog of its own never answers: the test fails
    // naming the command, long before ctest's timeout would stop it.
    req.setTimeout(RequestPatience, () =>
      req.destroy(new Error(`${method} ${path}: no answer in ${RequestPatience / 1000} s`)));
    if (data) req.write(data);
    req.end();
  });
}

// A WebDriver error as an exception, with its kind kept for the callers
// that handle one (an open dialog).
class DriverError extends Error {
  constructor(what, value) {
    super(`${what}: ${value.error}: ${value.message}`);
    this.kind = value.error;
    this.detail = value.message;
  }
}

// Puppeteer's key names (KeyboardEvent.code) as WebDriver key values.
const SpecialKeys = {
  Enter: '\uE007', Escape: '\uE00C', Space: ' ', Tab: '\uE004', Backspace: '\uE003',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  ShiftLeft: '\uE008', ControlLeft: '\uE009', AltLeft: '\uE00A', MetaLeft: '\uE03D',
  ShiftRight: '\uE050', ControlRight: '\uE051', AltRight: '\uE052',
  F1: '\uE031', F2: '\uE032', F3: '\uE033', F4: '\uE034', F5: '\uE035', F6: '\uE036',
  F7: '\uE037', F8: '\uE038', F9: '\uE039', F10: '\uE03A', F11: '\uE03B', F12: '\uE03C',
};

function keyValue(name) {
  if (SpecialKeys[name]) return SpecialKeys[name];
  let m = /^Key([A-Z])$/.exec(name);
  if (m) return m[1].toLowerCase();
  m = /^Digit([0-9])$/.exec(name);
  if (m) return m[1];
  if (name.length === 1) return name;
  throw new Error(`no WebDriver key for ${name}`);
}

// The script run in the page for evaluate: the function's text and its
// arguments in, its value out, with what the page's recorder noted since
// the last call (console errors and warnings, uncaught errors).
const EvaluateScript = `
  const [source, args, done] = [arguments[0], arguments[1], arguments[arguments.length - 1]];
  const drain = () => {
    const log = window.__glintfallTestLog || [];
    window.__glintfallTestLog = [];
    return log;
  };
  Promise.resolve().then(() => (0, eval)('(' + source + ')')(...args)).then(
    (value) => done({ value: value === undefined ? null : value, log: drain() }),
    (error) => done({ error: String(error && error.stack || error), log: drain() }));`;

// Runs in the page before its own script: what puppeteer's console and
// page-error events report, noted for evaluate to pick up.
function recordConsole() {
  window.__glintfallTestLog = [];
  for (const type of ['error', 'warn']) {
    const original = console[type].bind(console);
    console[type] = (...args) => {
      window.__glintfallTestLog.push(`${type === 'warn' ? 'warning' : type}: ${args.join(' ')}`);
      original(...args);
    };
  }
  window.addEventListener('error', (event) =>
    window.__glintfallTestLog.push(`page error: ${event.message}`));
}

// Serves `html` with `preload` as the first script of its head, and any
// other path of `from` (a folder or an address) as it is.
async function servePage(html, preload) {
  const head = /<head[^>]*>/i.exec(html);
  const at = head ? head.index + head[0].length : 0;
  const page = html.slice(0, at) + `<script>${preload}</script>` + html.slice(at);
  const server = http.createServer((req, res) => {
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' });
    res.end(page);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/glintfall.html` };
}

function fetchText(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve(Buffer.concat(chunks).toString()));
    }).on('error', reject);
  });
}

// One MiniBrowser with its driver; `page` is the part of puppeteer's page
// the tests use. `events` gets 'dialog' records as puppeteer would report
// them, and is asked how to answer (see lib.js).
async function launch({ viewport, env, onDialog, onLog }) {
  const port = await freePort();
  const screen = `${viewport.width}x${viewport.height}x24`;
  const driver = spawn(withXvfb, ['--screen', screen, driverPath, `--port=${port}`, '--host=127.0.0.1'], {
    env: { ...process.env, ...env }, stdio: ['ignore', 'ignore', 'pipe'],
  });
  let driverLog = '';
  driver.stderr.on('data', (d) => { driverLog += d; });
  const deadline = Date.now() + 60000;
  for (;;) {
    try {
      const status = await request(port, 'GET', '/status');
      if (status.value && status.value.ready) break;
    } catch {
      // not listening yet
    }
    if (Date.now() > deadline || driver.exitCode !== null) {
      driver.kill();
      throw new Error(`WebKitWebDriver did not come up: ${driverLog}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const created = await request(port, 'POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
        unhandledPromptBehavior: 'ignore',
      },
    },
  });
  if (created.status !== 200) {
    driver.kill();
    throw new DriverError('new session', created.value);
  }
  const session = `/session/${created.value.sessionId}`;

  // A command of the session. A dialog the page opened answers first, as
  // puppeteer's dialog event would, and the command is sent again.
  async function command(method, path, body) {
    for (;;) {
      const reply = await request(port, method, session + path, body);
      if (reply.status === 200) return reply.value;
      if (reply.value && reply.value.error === 'unexpected alert open') {
        await answerDialog();
        continue;
      }
      throw new DriverError(`${method} ${path}`, reply.value);
    }
  }

  async function answerDialog() {
    const text = await request(port, 'GET', session + '/alert/text');
    if (text.status !== 200) return;
    // WebDriver does not tell an alert from a confirm; the page's
    // confirm is its one question, ending in "?".
    const type = /\?$/.test(text.value) ? 'confirm' : 'alert';
    const accept = onDialog({ type, message: text.value });
    await request(port, 'POST', session + (accept ? '/alert/accept' : '/alert/dismiss'), {});
  }

  // A dialog that opens while the script waits for its value cuts the
  // script short with no value: the dialog is answered and the script run
  // again (the scripts that meet a dialog are the tests' polls).
  async function evaluate(fn, ...args) {
    const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
    let result = null;
    for (let attempt = 0; !result; attempt++) {
      if (attempt === 5) throw new Error('evaluate: the page gave no value');
      try {
        result = await command('POST', '/execute/async', { script: EvaluateScript, args: [source, args] });
      } catch (error) {
        // Now and then WebKit's driver fails a script with an "unknown error"
        // that says nothing more, seen once in a whole run of the suite under
        // load; the tests' scripts are polls and setups that may run again.
        if (!(error instanceof DriverError && error.kind === 'unknown error' && !error.detail)) throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
        continue;
      }
      if (!result) await answerDialog();
    }
    for (const entry of result.log || []) onLog(entry);
    if (result.error) throw new Error(`evaluate: ${result.error}`);
    return result.value;
  }

  // The window's outer size is what WebDriver sets; the browser's own bars
  // take the rest, so the viewport is measured and the window set again.
  async function setViewport({ width, height }) {
    let outer = { width, height };
    for (let attempt = 0; attempt < 3; attempt++) {
      await command('POST', '/window/rect', outer);
      const inner = await evaluate(() => [window.innerWidth, window.innerHeight]);
      if (inner[0] === width && inner[1] === height) return;
      outer = { width: outer.width + width - inner[0], height: outer.height + height - inner[1] };
    }
  }

  async function keyActions(actions) {
    await command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  function element(selector, index) {
    return {
      evaluate: (fn, ...args) => evaluate((sel, i, src, rest) =>
        (0, eval)(`(${src})`)(document.querySelectorAll(sel)[i], ...rest),
      selector, index, fn.toString(), args),
      boundingBox: () => evaluate((sel, i) => {
        const r = document.querySelectorAll(sel)[i].getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      }, selector, index),
    };
  }

  const page = {
    evaluate,
    // Code before the page's own, for servePage: kept until goto.
    preloads: [],
    async evaluateOnNewDocument(fn, ...args) {
      page.preloads.push(typeof fn === 'function' ? `(${fn})(...${JSON.stringify(args)});` : fn);
    },
    async goto(url) {
      const html = url.startsWith('file://')
        ? fs.readFileSync(decodeURIComponent(url.slice(7)), 'utf8') : await fetchText(url);
      const preload = [`(${recordConsole})();`, ...page.preloads]
        .map((code) => `try { ${code} } catch (e) { console.error('preload: ' + e); }`).join('\n');
      const served = await servePage(html, preload);
      page.servers.push(served.server);
      await command('POST', '/url', { url: served.url });
    },
    servers: [],
    // Leaves the page for a blank one, with no key or button held and no
    // code kept for the next: the window is ready for another case.
    async fresh() {
      await command('POST', '/url', { url: 'about:blank' });
      await command('DELETE', '/actions');
      page.preloads.length = 0;
      for (const server of page.servers.splice(0)) server.close();
    },
    title: () => command('GET', '/title'),
    async $eval(selector, fn, ...args) {
      const found = await evaluate((sel) => document.querySelector(sel) !== null, selector);
      if (!found) throw new Error(`no element matches ${selector}`);
      return element(selector, 0).evaluate(fn, ...args);
    },
    async $$(selector) {
      const count = await evaluate((sel) => document.querySelectorAll(sel).length, selector);
      return Array.from({ length: count }, (_, i) => element(selector, i));
    },
    async waitForSelector(selector, { timeout = 30000 } = {}) {
      const deadline = Date.now() + timeout;
      while (!(await evaluate((sel) => document.querySelector(sel) !== null, selector))) {
        if (Date.now() > deadline) throw new Error(`timed out waiting for ${selector}`);
        await new Promise((resolve) => setTimeout(resolve, 15));
      }
      return element(selector, 0);
    },
    keyboard: {
      down: (key) => keyActions([{ type: 'keyDown', value: keyValue(key) }]),
      up: (key) => keyActions([{ type: 'keyUp', value: keyValue(key) }]),
      press: (key) => keyActions([{ type: 'keyDown', value: keyValue(key) },
                                  { type: 'keyUp', value: keyValue(key) }]),
    },
    mouse: {
      click: (x, y) => command('POST', '/actions', {
        actions: [{
          type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
          actions: [
            { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
            { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 },
          ],
        }],
      }),
    },
    async screenshot({ path } = {}) {
      const png = Buffer.from(await command('GET', '/screenshot'), 'base64');
      if (path) fs.writeFileSync(path, png);
      return png;
    },
    setViewport,
  };

  await setViewport(viewport);
  return {
    page,
    async close() {
      try {
        await request(port, 'DELETE', session);
      } finally {
        driver.kill();
        await new Promise((resolve) => (driver.exitCode !== null ? resolve() : driver.once('exit', resolve)));
        for (const server of page.servers) server.close();
      }
    },
  };
}

module.exports = { launch, available, DriverError };
