// The numbered sounds on Web Audio. Each number has one voice: playing it
// again stops the one still sounding. Browsers let a page's sound start
// only after a key press or a click on it, so the audio context is woken by
// the first of those; sounds asked for before then are dropped, not saved
// up to burst out together later.
mergeInto(LibraryManager.library, {
  $GlintfallAudio: {
    context: null,
    output: null,
    meter: null,
    buffers: {},
    voices: {},
    asked: 0,
    started: 0,

    wake: function() {
      var a = GlintfallAudio;
      if (a.context && a.context.state === 'suspended') {
        var woken = a.context.resume();
        if (woken && woken.catch) woken.catch(function() {});
      }
    },

    // The level of what the page plays now, 0 .. 1; read only by tests.
    level: function() {
      var a = GlintfallAudio;
      if (!a.meter) return 0;
      var samples = new Float32Array(a.meter.fftSize);
      a.meter.getFloatTimeDomainData(samples);
      var peak = 0;
      for (var i = 0; i < samples.length; i++) peak = Math.max(peak, Math.abs(samples[i]));
      return peak;
    },

    // Unsigned 8-bit or signed 16-bit little-endian, channels interleaved.
    samplesToBuffer: function(rate, channels, bits, data, size) {
      var bytes = bits / 8;
      var frames = Math.floor(size / (channels * bytes));
      if (frames === 0) return null;
      var buffer = GlintfallAudio.context.createBuffer(channels, frames, rate);
      for (var c = 0; c < channels; c++) {
        var out = buffer.getChannelData(c);
        for (var f = 0; f < frames; f++) {
          var at = data + (f * channels + c) * bytes;
          out[f] = bytes === 1 ? (HEAPU8[at] - 128) / 128 : (HEAP16[at >> 1]) / 32768;
        }
      }
      return buffer;
    },
  },

  glintfall_initSound__deps: ['$GlintfallAudio'],
  glintfall_initSound: function() {
    var a = GlintfallAudio;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || a.context) return;
    try {
      a.context = new Context();
    } catch (e) {
      a.context = null;
      return;
    }
    a.output = a.context.createGain();
    a.meter = a.context.createAnalyser();
    a.meter.fftSize = 1024;
    a.output.connect(a.meter);
    a.meter.connect(a.context.destination);
    ['keydown', 'mousedown', 'pointerdown', 'touchend'].forEach(function(name) {
      window.addEventListener(name, a.wake, true);
    });
  },

  glintfall_loadSound__deps: ['$GlintfallAudio'],
  glintfall_loadSound: function(number, rate, channels, bits, data, size) {
    var a = GlintfallAudio;
    if (!a.context) return;
    try {
      a.buffers[number] = a.samplesToBuffer(rate, channels, bits, data, size);
    } catch (e) {
      delete a.buffers[number];
    }
  },

  glintfall_playSound__deps: ['$GlintfallAudio'],
  glintfall_playSound: function(number) {
    var a = GlintfallAudio;
    a.asked++;
    var buffer = a.buffers[number];
    if (!buffer || a.context.state !== 'running') return;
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
    voice.start();
    a.voices[number] = voice;
    a.started++;
  },

  glintfall_releaseSound__deps: ['$GlintfallAudio'],
  glintfall_releaseSound: function() {
    var a = GlintfallAudio;
    if (!a.context) return;
    var closing = a.context.close();
    if (closing && closing.catch) closing.catch(function() {});
    a.context = null;
    a.buffers = {};
    a.voices = {};
  },
});
