// The numbered sounds on Web Audio. Each number has one voice: playing it
// again stops the one still sounding. Browsers let a page's sound start
// only after a key press or a click on it, so the audio context is made by
// the first of those (making it can take half a second where the browser
// has no sound device: never before the first picture). Sounds asked for
// before then are dropped, not saved up to burst out together later.
mergeInto(LibraryManager.library, {
  $GlintfallAudio: {
    Context: null,
    context: null,
    output: null,
    samples: {}, // number -> {rate, channels: [Float32Array]}
    buffers: {},
    voices: {},
    asked: 0,
    started: 0,
    // Voices started and not yet ended or stopped, whatever their number.
    sounding: 0,
    wakers: ['keydown', 'mousedown', 'pointerdown', 'touchend'],

    wake: function() {
      var a = GlintfallAudio;
      if (!a.Context) return;
      if (!a.context) a.open();
      if (a.context && a.context.state === 'suspended') {
        var woken = a.context.resume();
        if (woken && woken.catch) woken.catch(function() {});
      }
    },

    open: function() {
      var a = GlintfallAudio;
      try {
        a.context = new a.Context();
      } catch (e) {
        a.context = null;
        return;
      }
      a.output = a.context.createGain();
      a.output.connect(a.context.destination);
      for (var number in a.samples) a.makeBuffer(number);
    },

    makeBuffer: function(number) {
      var a = GlintfallAudio, s = a.samples[number];
      try {
        var buffer = a.context.createBuffer(s.channels.length, s.channels[0].length, s.rate);
        s.channels.forEach(function(data, c) { buffer.getChannelData(c).set(data); });
        a.buffers[number] = buffer;
      } catch (e) {
        delete a.buffers[number];
      }
    },

    // Unsigned 8-bit or signed 16-bit little-endian, channels interleaved.
    toFloat: function(channels, bits, data, size) {
      var bytes = bits / 8;
      var frames = Math.floor(size / (channels * bytes));
      var out = [];
      for (var c = 0; c < channels; c++) {
        var samples = new Float32Array(frames);
        for (var f = 0; f < frames; f++) {
          var at = data + (f * channels + c) * bytes;
          samples[f] = bytes === 1 ? (HEAPU8[at] - 128) / 128 : HEAP16[at >> 1] / 32768;
        }
        out.push(samples);
      }
      return out;
    },
  },

  glintfall_initSound__deps: ['$GlintfallAudio'],
  glintfall_initSound: function() {
    var a = GlintfallAudio;
    a.Context = window.AudioContext || window.webkitAudioContext || null;
    if (!a.Context) return;
    a.wakers.forEach(function(name) { window.addEventListener(name, a.wake, true); });
  },

  glintfall_loadSound__deps: ['$GlintfallAudio'],
  glintfall_loadSound: function(number, rate, channels, bits, data, size) {
    var a = GlintfallAudio;
    var converted = a.toFloat(channels, bits, data, size);
    delete a.buffers[number];
    if (converted.length === 0 || converted[0].length === 0) {
      delete a.samples[number];
      return;
    }
    a.samples[number] = {rate: rate, channels: converted};
    if (a.context) a.makeBuffer(number);
  },

  glintfall_playSound__deps: ['$GlintfallAudio'],
  glintfall_playSound: function(number) {
    var a = GlintfallAudio;
    a.asked++;
    var buffer = a.buffers[number];
    if (!buffer || !a.context || a.context.state !== 'running') return;
    var old = a.voices[number];
    if (old) {
      old.onended = null;
      try { old.stop(); } catch (e) {}
      old.disconnect();
    }
    var voice = a.context.createBufferSource();
    voice.buffer = buffer;
    voice.connect(a.output);
    voice.onended = function() {
      if (a.voices[number] === voice) delete a.voices[number];
    };
    voice.addEventListener('ended', function() { a.sounding--; });
    voice.start();
    a.voices[number] = voice;
    a.started++;
    a.sounding++;
  },

  glintfall_releaseSound__deps: ['$GlintfallAudio'],
  glintfall_releaseSound: function() {
    var a = GlintfallAudio;
    a.wakers.forEach(function(name) { window.removeEventListener(name, a.wake, true); });
    if (a.context) {
      var closing = a.context.close();
      if (closing && closing.catch) closing.catch(function() {});
    }
    a.Context = null;
    a.context = null;
    a.output = null;
    a.samples = {};
    a.buffers = {};
    a.voices = {};
    a.sounding = 0;
  },
});
