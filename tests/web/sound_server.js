// A private sound server for a browser under test: PulseAudio with a null
// sink, in a folder of its own, so that a page's audio runs as on a player's
// machine and nothing is heard. Firefox keeps a page's audio suspended, and
// WebKit's media stack fails, where no sound server answers.
'use strict';

const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const pulseaudio = process.env.PULSEAUDIO || '/usr/bin/pulseaudio';

function available() {
  return fs.existsSync(pulseaudio) ? null : `no sound server at ${pulseaudio}: run scripts/install-deps.sh browsers`;
}

// Seconds the server may take to come up on a loaded machine.
const Patience = 60;

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Starts the server; its `env` points a browser at it, `stop()` ends it.
async function start() {
  const missing = available();
  if (missing) throw new Error(missing);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'glintfall-sound-'));
  const env = { ...process.env, XDG_RUNTIME_DIR: dir, HOME: dir };
  const stop = () => {
    spawnSync(pulseaudio, ['--kill'], { env, stdio: 'ignore' });
    fs.rmSync(dir, { recursive: true, force: true });
  };
  // It forks and leaves a daemon behind; as root it warns that it should
  // not be, which is the point of a private one.
  execFileSync(pulseaudio, [
    '-n', '--daemonize=yes', '--exit-idle-time=-1', '--use-pid-file=yes',
    '-L', 'module-null-sink sink_name=silent', '-L', 'module-native-protocol-unix',
  ], { env, stdio: 'ignore' });
  const socket = path.join(dir, 'pulse', 'native');
  const deadline = Date.now() + Patience * 1000;
  while (!fs.existsSync(socket)) {
    if (Date.now() > deadline) {
      stop();
      throw new Error('the private sound server did not come up');
    }
    await sleep(20);
  }
  return { env: { PULSE_SERVER: `unix:${socket}` }, stop };
}

module.exports = { start, available };
