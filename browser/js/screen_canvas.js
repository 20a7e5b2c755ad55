// The canvas that shows the game's picture, at the largest size its room
// allows: windowed in a desktop browser never above the picture's own size,
// as in a window; beside the touch controls of a phone or tablet as large as
// the room allows; over the whole browser window or screen filling it. The
// canvas is sized in device pixels, so that the picture is enlarged the way
// the desktop build does it: first by the largest whole multiple that fits,
// each picture pixel a crisp square, then smoothly to the full size, each
// axis on its own.
mergeInto(LibraryManager.library, {
  $GlintfallScreen__deps: ['$GlintfallDom'],
  $GlintfallScreen: {
    context: null,
    // The picture's size, as the game composes it.
    width: 0,
    height: 0,
    fullDesktop: false,
    // The staged pixels as the canvas takes them, and where they lie.
    image: null,
    imageAt: 0,
    // The picture at its own size, and at the whole multiple.
    picture: null,
    enlarged: null,
    // Pictures were shown straight on the canvas since the one at its own
    // size was last drawn.
    pictureBehind: false,
    flips: 0,
    // When the first picture was shown, in ms since the page was opened.
    firstFlipAt: -1,

    // Sizes the canvas again whenever its room, the menu bar or the pixel
    // density changes.
    watchRoom: () => {
      const s = GlintfallScreen;
      const observer = new ResizeObserver(() => s.fit());
      observer.observe(GlintfallDom.get('room'));
      observer.observe(GlintfallDom.get('menuBar'));
      window.addEventListener('resize', () => s.fit());
    },

    fit: () => {
      const s = GlintfallScreen;
      if (!s.context || s.width === 0) return;
      const ratio = window.devicePixelRatio || 1;
      const canvas = s.context.canvas;
      const size = s.fullDesktop ? s.fullSize(ratio) : s.windowedSize(ratio);
      if (!s.fullDesktop) {
        canvas.style.width = `${size.width / ratio}px`;
        canvas.style.height = `${size.height / ratio}px`;
      } else {
        canvas.style.width = '';
        canvas.style.height = '';
      }
      if (canvas.width === size.width && canvas.height === size.height) return;
      canvas.width = size.width;
      canvas.height = size.height;
      s.show();
    },

    // The box covers the browser window; each axis is stretched on its own.
    fullSize: (ratio) => {
      const box = GlintfallDom.get('box').getBoundingClientRect();
      return {
        width: Math.max(1, Math.round(box.width * ratio)),
        height: Math.max(1, Math.round(box.height * ratio)),
      };
    },

    // The largest picture of the game's proportions below the menu bar in
    // the room; without the touch controls no larger than its own size.
    windowedSize: (ratio) => {
      const s = GlintfallScreen;
      const room = GlintfallDom.get('room');
      const bar = GlintfallDom.get('menuBar').offsetHeight;
      const largest = GlintfallDom.get('stage').classList.contains('touch') ? Infinity : 1;
      const scale = Math.min(largest, room.clientWidth / s.width,
                             (room.clientHeight - bar) / s.height);
      const width = Math.max(1, Math.floor(s.width * scale * ratio));
      return { width, height: Math.max(1, Math.round(width * s.height / s.width)) };
    },

    // A view on the staged pixels in the program's memory; made again if
    // the memory has grown, which moves it.
    imageOf: (pixels) => {
      const s = GlintfallScreen;
      if (!s.image || s.image.data.buffer !== HEAPU8.buffer || s.imageAt !== pixels) {
        const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, s.width * s.height * 4);
        s.image = new ImageData(bytes, s.width, s.height);
        s.imageAt = pixels;
      }
      return s.image;
    },

    offscreen: (canvas, width, height) => {
      const made = canvas || document.createElement('canvas');
      if (made.width !== width) made.width = width;
      if (made.height !== height) made.height = height;
      return made;
    },

    // The last picture staged, at the canvas's size; of the picture at its
    // own size only the part that changed since the last (x, y, w, h), the
    // whole when none is given.
    show: (x = 0, y = 0, w = GlintfallScreen.width, h = GlintfallScreen.height) => {
      const s = GlintfallScreen;
      if (!s.image) return;
      const canvas = s.context.canvas;
      if (canvas.width === s.width && canvas.height === s.height) {
        if (w > 0 && h > 0) s.context.putImageData(s.image, 0, 0, x, y, w, h);
        s.pictureBehind = true;
      } else {
        s.showEnlarged(canvas.width, canvas.height, x, y, w, h);
      }
    },

    // The picture at its own size is kept between frames, so the part that
    // changed is all it needs, unless frames were shown without it; so is
    // its crisp enlargement. At a whole multiple that is the canvas itself;
    // between, the enlargement is smoothed to the full size, linearly as
    // the desktop does it (a smoothing of higher quality costs WebKit ten
    // times as much: more than a refresh).
    showEnlarged: (width, height, x, y, w, h) => {
      const s = GlintfallScreen;
      const whole = !s.picture || s.pictureBehind;
      s.picture = s.offscreen(s.picture, s.width, s.height);
      s.pictureBehind = false;
      if (whole) {
        [x, y, w, h] = [0, 0, s.width, s.height];
        s.picture.getContext('2d').putImageData(s.image, 0, 0);
      } else if (w > 0 && h > 0) {
        s.picture.getContext('2d').putImageData(s.image, 0, 0, x, y, w, h);
      }
      const multiple = Math.max(1, Math.min(Math.floor(width / s.width),
                                            Math.floor(height / s.height)));
      const exact = s.width * multiple === width && s.height * multiple === height;
      if (exact) {
        s.enlarge(s.context, multiple, x, y, w, h);
        return;
      }
      let source = s.picture;
      if (multiple > 1) {
        const size = [s.width * multiple, s.height * multiple];
        const fresh = !s.enlarged || s.enlarged.width !== size[0] || s.enlarged.height !== size[1];
        s.enlarged = s.offscreen(s.enlarged, size[0], size[1]);
        if (fresh) [x, y, w, h] = [0, 0, s.width, s.height];
        s.enlarge(s.enlarged.getContext('2d'), multiple, x, y, w, h);
        source = s.enlarged;
      }
      s.context.imageSmoothingEnabled = true;
      s.context.imageSmoothingQuality = 'low';
      s.context.drawImage(source, 0, 0, width, height);
    },

    // The part (x, y, w, h) of the picture at its own size, every pixel a
    // square of `multiple` pixels.
    enlarge: (context, multiple, x, y, w, h) => {
      if (w <= 0 || h <= 0) return;
      context.imageSmoothingEnabled = false;
      context.drawImage(GlintfallScreen.picture, x, y, w, h,
                        x * multiple, y * multiple, w * multiple, h * multiple);
    },
  },

  // No 2-D context, no game: the canvas is all the page has to show it on.
  glintfall_initGraphics__deps: ['$GlintfallScreen', '$GlintfallDom'],
  glintfall_initGraphics: function() {
    const canvas = GlintfallDom.get('canvas');
    let context = null;
    try {
      context = canvas && canvas.getContext ? canvas.getContext('2d', { alpha: false }) : null;
    } catch (e) {
      context = null;
    }
    GlintfallScreen.context = context;
    if (context) GlintfallScreen.watchRoom();
    return context ? 1 : 0;
  },

  glintfall_openScreen__deps: ['$GlintfallScreen'],
  glintfall_openScreen: function(width, height) {
    const s = GlintfallScreen;
    if (!s.context) return;
    s.width = width;
    s.height = height;
    s.image = null;
    s.fit();
    const canvas = s.context.canvas;
    s.context.fillStyle = '#000';
    s.context.fillRect(0, 0, canvas.width, canvas.height);
  },

  glintfall_flipScreen__deps: ['$GlintfallScreen', 'glintfall_clearMessageLine'],
  glintfall_flipScreen: function(pixels, x, y, w, h) {
    const s = GlintfallScreen;
    if (!s.context) return;
    const image = s.image;
    // A new view on the pixels (the first, or after the memory grew) is
    // shown whole.
    if (s.imageOf(pixels) !== image) s.show();
    else s.show(x, y, w, h);
    if (s.flips++ === 0) s.firstFlipAt = performance.now();
    _glintfall_clearMessageLine();
  },
});
