// The folder for hosting (build-web/site), served over http from this
// machine: the browser finds it installable, its service worker takes
// control, and with the network gone a reload still plays. A new version
// published on the server is taken by the next start.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { Phase, openGame, waitFor, waitInPage, hold, pagePath } = require('./lib');

const siteDir = path.join(path.dirname(pagePath), 'site');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// The site's files, read once; `changes` replaces a file's text as if a
// new version had been published.
function serveSite() {
  const changes = new Map();
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://site').pathname.replace(/^\/$/, '/index.html');
    const file = path.join(siteDir, path.normalize(name));
    if (!file.startsWith(siteDir + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const body = changes.has(name) ? changes.get(name) : fs.readFileSync(file);
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    server, changes, url: `http://127.0.0.1:${server.address().port}/`,
  })));
}

const controlled = () => navigator.serviceWorker.controller !== null;

async function startsAGame(game) {
  await waitFor(game, 'frames', (p) => p.framesShown >= 5);
  await hold(game, ['KeyS']);
  return waitFor(game, 'a game', (p) => p.phase > Phase.Title);
}

// A browser of its own: a shared one gives each case a private context,
// where Chromium installs nothing.
test('the site installs, its worker takes control, and it plays offline', async () => {
  const site = await serveSite();
  const game = await openGame({ url: site.url, ownBrowser: true });
  try {
    const session = await game.page.createCDPSession();
    const manifest = await session.send('Page.getAppManifest');
    assert.deepStrictEqual(manifest.errors, []);
    await waitInPage(game, 'the service worker in control', controlled, undefined, 30);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installabilityErrors, []);

    await game.page.setOfflineMode(true);
    await game.page.reload();
    await startsAGame(game);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
    site.server.close();
  }
});

test('a new version published is taken by the next start', async () => {
  const site = await serveSite();
  const game = await openGame({ url: site.url, ownBrowser: true });
  try {
    await waitInPage(game, 'the service worker in control', controlled, undefined, 30);
    const page = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8');
    const worker = fs.readFileSync(path.join(siteDir, 'service-worker.js'), 'utf8');
    site.changes.set('/index.html', page.replace('<title>', '<meta name="version" content="2"><title>'));
    site.changes.set('/service-worker.js', worker.replace(/const version = '[^']*'/, "const version = 'new'"));
    // The reload, still served the kept page, finds the new worker, which
    // keeps the new files and drops the old; the next start has the new page.
    await game.page.reload();
    await waitInPage(game, 'only the new version kept',
      async () => (await caches.keys()).join() === 'glintfall-new', undefined, 30);
    await game.page.reload();
    const version = await game.page.$eval('meta[name="version"]', (e) => e.content);
    assert.strictEqual(version, '2');
    await startsAGame(game);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
    site.server.close();
  }
});

test('the site\'s page opened from disk plays, without asking for its manifest', async () => {
  const game = await openGame({ url: 'file://' + path.join(siteDir, 'index.html') });
  try {
    await startsAGame(game);
    const manifests = await game.page.$$eval('link[rel="manifest"]', (links) => links.length);
    assert.strictEqual(manifests, 0);
    assert.deepStrictEqual(game.errors, []);
  } finally {
    await game.close();
  }
});
