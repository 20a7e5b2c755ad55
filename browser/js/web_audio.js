// The numbered sounds on Web Audio. Each number has one voice: playing it
// again stops the one still sounding. Browsers let a page's sound start
// only after a key press, a click or a touch on it, so the audio context is
// made by the first of those (making it can take half a second where the
// browser has no sound device: never before the first picture). Sounds
// asked for before then are dropped, not saved up to burst out together
// later.
mergeInto(LibraryManager.library, {
  $GlintfallAudio: {
    Context: null,
    context: null,
    output: null,
    // By number: the samples as loaded, {rate, channels: [Float32Array]},
    // the context's buffers made of them, and the voice sounding.
    samples: null,
    buffers: null,
    voices: null,
    asked: 0,
    started: 0,
    // Voices started and not yet ended or stopped, whatever their number.
    sounding: 0,
    wakers: ['keydown', 'mousedown', 'pointerdown', 'touchend'],

    wake: () => {
      const a = GlintfallAudio;
      if (!a.Context) return;
      if (!a.context) a.open();
      if (a.context && a.context.state === 'suspended') a.context.resume().catch(() => {});
    },

    open: () => {
      const a = GlintfallAudio;
      try {
        a.context = new a.Context();
      } catch (e) {
        a.context = null;
        return;
      }
      a.output = a.context.createGain();
      a.output.connect(a.context.destination);
      for (const number of a.samples.keys()) a.makeBuffer(number);
    },

    makeBuffer: (number) => {
      const a = GlintfallAudio;
      const { rate, channels } = a.samples.get(number);
      try {
        const buffer = a.context.createBuffer(channels.length, channels[0].length, rate);
        channels.forEach((data, c) => buffer.getChannelData(c).set(data));
        a.buffers.set(number, buffer);
      } catch (e) {
        a.buffers.delete(number);
      }
    },

    // From its two bytes: samples inside a sound file's data may start at
    // any address, where a 16-bit view of the heap would read the pair
    // beside them.
    signed16: (at) => ((HEAPU8[at] | (HEAPU8[at + 1] << 8)) << 16) >> 16,

    // Unsigned 8-bit or signed 16-bit little-endian, channels interleaved.
    toFloat: (channels, bits, data, size) => {
      const a = GlintfallAudio;
      const bytes = bits / 8;
      const frames = Math.floor(size / (channels * bytes));
      const out = [];
      for (let c = 0; c < channels; c++) {
        const samples = new Float32Array(frames);
        for (let f = 0; f < frames; f++) {
          const at = data + (f * channels + c) * bytes;
          samples[f] = bytes === 1 ? (HEAPU8[at] - 128) / 128 : a.signed16(at) / 32768;
        }
        out.push(samples);
      }
      return out;
    },

    forgetSounds: () => {
      const a = GlintfallAudio;
      a.samples = new Map();
      a.buffers = new Map();
      a.voices = new Map();
      a.sounding = 0;
    },

    stop: (voice) => {
      voice.onended = null;
      try {
        voice.stop();
      } catch (e) {}
      voice.disconnect();
    },
  },

  glintfall_initSound__deps: ['$GlintfallAudio'],
  glintfall_initSound: function() {
    const a = GlintfallAudio;
    a.forgetSounds();
    a.Context = window.AudioContext || window.webkitAudioContext || null;
    if (!a.Context) return;
    for (const name of a.wakers) window.addEventListener(name, a.wake, true);
  },

  glintfall_loadSound__deps: ['$GlintfallAudio'],
  glintfall_loadSound: function(number, rate, channels, bits, data, size) {
    const a = GlintfallAudio;
    const converted = a.toFloat(channels, bits, data, size);
    a.buffers.delete(number);
    if (converted.length === 0 || converted[0].length === 0) {
      a.samples.delete(number);
      return;
    }
    a.samples.set(number, { rate, channels: converted });
    if (a.context) a.makeBuffer(number);
  },

  glintfall_playSound__deps: ['$GlintfallAudio'],
  glintfall_playSound: function(number) {
    const a = GlintfallAudio;
    a.asked++;
    const buffer = a.buffers.get(number);
    if (!buffer || !a.context || a.context.state !== 'running') return;
    const old = a.voices.get(number);
    if (old) a.stop(old);
    const voice = a.context.createBufferSource();
    voice.buffer = buffer;
    voice.connect(a.output);
    voice.onended = () => {
      if (a.voices.get(number) === voice) a.voices.delete(number);
    };
    voice.addEventListener('ended', () => a.sounding--);
    voice.start();
    a.voices.set(number, voice);
    a.started++;
    a.sounding++;
  },

  glintfall_releaseSound__deps: ['$GlintfallAudio'],
  glintfall_releaseSound: function() {
    const a = GlintfallAudio;
    for (const name of a.wakers) window.removeEventListener(name, a.wake, true);
    if (a.context) a.context.close().catch(() => {});
    a.Context = null;
    a.context = null;
    a.output = null;
    a.forgetSounds();
  },
});
