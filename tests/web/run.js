// Runs one of the page's test files in one browser engine, or tells CTest
// it was skipped, with the reason, when something it needs was not built or
// installed: the page itself (make web builds it), the test driver (make
// web installs it) or the browser. WebKit's browser needs an X screen: it
// gets the project's private Xvfb.
//
//   node run.js keys.test.js [chromium|firefox|webkit]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

// CTest's SKIP_RETURN_CODE for these tests.
const Skipped = 77;

const engine = process.argv[3] || 'chromium';
process.env.GLINTFALL_WEB_ENGINE = engine;

function missingPart() {
  const page = process.env.GLINTFALL_WEB_PAGE;
  if (!page || !fs.existsSync(page)) {
    return `the web page is not built (${page || 'GLINTFALL_WEB_PAGE unset'}): run make web`;
  }
  try {
    require.resolve('puppeteer-core', { paths: [__dirname] });
  } catch {
    return 'puppeteer-core is not installed in tests/web: run make web';
  }
  return require('./lib').engineMissing();
}

const missing = missingPart();
if (missing) {
  console.log(`skipped: ${missing}`);
  process.exit(Skipped);
}
const file = path.resolve(__dirname, process.argv[2]);
// The file's cases share their browsers (lib.js), unless told 0.
process.env.GLINTFALL_WEB_SHARED_BROWSERS ??= '1';
// TAP: one plain form of report, in a terminal and in CTest's log alike.
const run = spawnSync(process.execPath, ['--test', '--test-reporter=tap', file], { stdio: 'inherit' });
process.exit(run.status === null ? 1 : run.status);
