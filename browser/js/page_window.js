// Window 1 as an element of the page: the box that holds the menu bar and
// the canvas, windowed in the middle of the page or spread over the whole
// browser window (and the screen, where the browser allows it). Also the
// page's message line, the tab's title and icon, and the notice shown when
// the game has ended.
mergeInto(LibraryManager.library, {
  $GlintfallPage: {
    box: function() { return document.getElementById('game'); },
    canvas: function() { return document.getElementById('screen'); },

    // The browser's full screen needs a recent key press or click; the
    // key or menu choice that asked for the switch is one. Refused or left
    // with Escape, the box still covers the whole browser window.
    enterFullScreen: function() {
      var canvas = GlintfallPage.canvas();
      if (!canvas.requestFullscreen || document.fullscreenElement === canvas) return;
      try {
        var asked = canvas.requestFullscreen({navigationUI: 'hide'});
        if (asked && asked.catch) asked.catch(function() {});
      } catch (e) {}
    },

    leaveFullScreen: function() {
      if (!document.fullscreenElement || !document.exitFullscreen) return;
      try {
        var left = document.exitFullscreen();
        if (left && left.catch) left.catch(function() {});
      } catch (e) {}
    },

    showMessageLine: function(title, text) {
      document.getElementById('message').textContent = title + ': ' + text;
    },
  },

  glintfall_openWindow__deps: ['$GlintfallPage', '$GlintfallScreen', '$GlintfallMenu'],
  glintfall_openWindow: function(title, fullDesktop) {
    var box = GlintfallPage.box();
    GlintfallMenu.destroy();
    document.title = UTF8ToString(title);
    box.className = fullDesktop ? 'full' : 'windowed';
    box.style.width = '';
    box.style.height = '';
    box.hidden = false;
    GlintfallScreen.fullDesktop = fullDesktop;
    if (fullDesktop) {
      GlintfallPage.enterFullScreen();
    } else {
      GlintfallPage.leaveFullScreen();
    }
  },

  // Only the windowed box takes a size; the full one follows the browser.
  glintfall_resizeWindow__deps: ['$GlintfallPage'],
  glintfall_resizeWindow: function(width, height) {
    var box = GlintfallPage.box();
    if (box.className !== 'windowed') return;
    box.style.width = width + 'px';
    box.style.height = height + 'px';
  },

  // The tab's icon, from 0xAARRGGBB pixels.
  glintfall_setWindowIcon: function(pixels, width, height) {
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var context = picture.getContext('2d');
    if (!context) return;
    var image = context.createImageData(width, height);
    for (var i = 0; i < width * height; i++) {
      var argb = HEAPU32[(pixels >> 2) + i];
      image.data[4 * i] = (argb >>> 16) & 255;
      image.data[4 * i + 1] = (argb >>> 8) & 255;
      image.data[4 * i + 2] = argb & 255;
      image.data[4 * i + 3] = argb >>> 24;
    }
    context.putImageData(image, 0, 0);
    var link = document.querySelector('link[rel="icon"]');
    if (!link) {
      link = document.createElement('link');
      link.rel = 'icon';
      document.head.appendChild(link);
    }
    link.href = picture.toDataURL('image/png');
  },

  // The page's own inner size: what it can show without scrolling.
  glintfall_pageWidth: function() { return window.innerWidth | 0; },
  glintfall_pageHeight: function() { return window.innerHeight | 0; },

  // A modal box: alert and confirm hold the page's script until answered,
  // as the game expects. The text also stays on the page, where it is all
  // that remains when the game ends after it.
  glintfall_alert__deps: ['$GlintfallPage'],
  glintfall_alert: function(title, text) {
    var t = UTF8ToString(title), s = UTF8ToString(text);
    GlintfallPage.showMessageLine(t, s);
    window.alert(t + '\n\n' + s);
  },

  glintfall_confirm: function(title, text) {
    return window.confirm(UTF8ToString(title) + '\n\n' + UTF8ToString(text)) ? 1 : 0;
  },

  glintfall_clearMessageLine: function() {
    var line = document.getElementById('message');
    if (line.textContent) line.textContent = '';
  },

  // The game is over for this page: nothing of it stays on screen but the
  // notice that says so.
  glintfall_releasePage__deps: ['$GlintfallPage', '$GlintfallMenu'],
  glintfall_releasePage: function() {
    GlintfallMenu.destroy();
    GlintfallPage.leaveFullScreen();
    GlintfallPage.box().hidden = true;
    document.getElementById('ended').hidden = false;
    document.title = 'Glintfall (ended)';
  },
});
