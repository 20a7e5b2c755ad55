// The canvas that shows the game's picture, of the size the game opens its
// screen with. Windowed, the picture
// goes onto it at its own size. Over the whole browser window or screen it
// is enlarged the way the desktop build does it: first by the largest whole
// multiple that fits, each picture pixel a crisp square, then smoothly to
// the full size, each axis on its own.
mergeInto(LibraryManager.library, {
  $GlintfallScreen: {
    context: null,
    // The staged pixels as the canvas takes them, and where they lie.
    image: null,
    imageAt: 0,
    fullDesktop: 0,
    // The picture's size, as the game opened the screen.
    width: 0,
    height: 0,
    // The picture at its own size, and at the whole multiple.
    picture: null,
    enlarged: null,
    flips: 0,
    // When the first picture was shown, in ms since the page was opened.
    firstFlipAt: -1,

    // A view on the staged pixels in the program's memory; made again if
    // the memory has grown, which moves it.
    imageOf: function(pixels) {
      var s = GlintfallScreen;
      if (!s.image || s.image.data.buffer !== HEAPU8.buffer || s.imageAt !== pixels) {
        s.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, s.width * s.height * 4),
                                s.width, s.height);
        s.imageAt = pixels;
      }
      return s.image;
    },

    offscreen: function(canvas, width, height) {
      if (!canvas) canvas = document.createElement('canvas');
      if (canvas.width !== width) canvas.width = width;
      if (canvas.height !== height) canvas.height = height;
      return canvas;
    },

    showStretched: function(image) {
      var s = GlintfallScreen, canvas = s.context.canvas;
      var ratio = window.devicePixelRatio || 1;
      var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== width) canvas.width = width;
      if (canvas.height !== height) canvas.height = height;
      s.picture = s.offscreen(s.picture, s.width, s.height);
      s.picture.getContext('2d').putImageData(image, 0, 0);
      var multiple = Math.max(1, Math.min(Math.floor(width / s.width), Math.floor(height / s.height)));
      var source = s.picture;
      if (multiple > 1) {
        s.enlarged = s.offscreen(s.enlarged, s.width * multiple, s.height * multiple);
        var crisp = s.enlarged.getContext('2d');
        crisp.imageSmoothingEnabled = false;
        crisp.drawImage(s.picture, 0, 0, s.width * multiple, s.height * multiple);
        source = s.enlarged;
      }
      s.context.imageSmoothingEnabled = true;
      s.context.imageSmoothingQuality = 'high';
      s.context.drawImage(source, 0, 0, width, height);
    },
  },

  // No 2-D context, no game: the canvas is all the page has to show it on.
  glintfall_initGraphics__deps: ['$GlintfallScreen'],
  glintfall_initGraphics: function() {
    var canvas = document.getElementById('screen');
    var context = null;
    try {
      context = canvas && canvas.getContext ? canvas.getContext('2d', {alpha: false}) : null;
    } catch (e) {
      context = null;
    }
    GlintfallScreen.context = context;
    return context ? 1 : 0;
  },

  glintfall_openScreen__deps: ['$GlintfallScreen'],
  glintfall_openScreen: function(width, height) {
    var s = GlintfallScreen;
    s.width = width;
    s.height = height;
    if (!s.context) return;
    var canvas = s.context.canvas;
    if (!s.fullDesktop) {
      canvas.width = width;
      canvas.height = height;
    }
    s.context.fillStyle = '#000';
    s.context.fillRect(0, 0, canvas.width, canvas.height);
  },

  glintfall_flipScreen__deps: ['$GlintfallScreen', 'glintfall_clearMessageLine'],
  glintfall_flipScreen: function(pixels) {
    var s = GlintfallScreen;
    if (!s.context) return;
    var image = s.imageOf(pixels);
    if (s.fullDesktop) {
      s.showStretched(image);
    } else {
      s.context.putImageData(image, 0, 0);
    }
    if (s.flips++ === 0) s.firstFlipAt = performance.now();
    _glintfall_clearMessageLine();
  },
});
