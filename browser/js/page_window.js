// Window 1 as an element of the page: the box that holds the menu bar and
// the canvas, windowed in the room beside the touch controls or spread over
// the whole browser window (and the screen, where the browser allows it).
// Also the page's message line, the tab's title and icon, and the notice
// shown when the game has ended.
mergeInto(LibraryManager.library, {
  $GlintfallPage__deps: ['$GlintfallDom'],
  $GlintfallPage: {
    // The browser's full screen needs a recent key press, click or touch;
    // the one that asked for the switch is one. The stage goes full screen,
    // so that the touch controls stay at hand. Refused or left with Escape,
    // the box still covers the whole browser window.
    enterFullScreen: () => {
      const stage = GlintfallDom.get('stage');
      if (!stage.requestFullscreen || document.fullscreenElement === stage) return;
      try {
        stage.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
      } catch (e) {}
    },

    leaveFullScreen: () => {
      if (!document.fullscreenElement || !document.exitFullscreen) return;
      try {
        document.exitFullscreen().catch(() => {});
      } catch (e) {}
    },

    showMessageLine: (title, text) => {
      GlintfallDom.get('message').textContent = `${title}: ${text}`;
    },
  },

  glintfall_openWindow__deps: ['$GlintfallPage', '$GlintfallScreen', '$GlintfallMenu', '$GlintfallDom'],
  glintfall_openWindow: function(title, fullDesktop) {
    const box = GlintfallDom.get('box');
    GlintfallMenu.destroy();
    document.title = UTF8ToString(title);
    box.className = fullDesktop ? 'full' : 'windowed';
    box.hidden = false;
    GlintfallDom.get('stage').classList.toggle('full', fullDesktop !== 0);
    GlintfallScreen.fullDesktop = fullDesktop !== 0;
    if (fullDesktop) {
      GlintfallPage.enterFullScreen();
    } else {
      GlintfallPage.leaveFullScreen();
    }
  },

  // The tab's icon, from 0xAARRGGBB pixels.
  glintfall_setWindowIcon: function(pixels, width, height) {
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const context = picture.getContext('2d');
    if (!context) return;
    const image = context.createImageData(width, height);
    for (let i = 0; i < width * height; i++) {
      const argb = HEAPU32[(pixels >> 2) + i];
      image.data[4 * i] = (argb >>> 16) & 255;
      image.data[4 * i + 1] = (argb >>> 8) & 255;
      image.data[4 * i + 2] = argb & 255;
      image.data[4 * i + 3] = argb >>> 24;
    }
    context.putImageData(image, 0, 0);
    let link = document.querySelector('link[rel="icon"]');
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
    const t = UTF8ToString(title);
    const s = UTF8ToString(text);
    GlintfallPage.showMessageLine(t, s);
    window.alert(`${t}\n\n${s}`);
  },

  glintfall_confirm: function(title, text) {
    return window.confirm(`${UTF8ToString(title)}\n\n${UTF8ToString(text)}`) ? 1 : 0;
  },

  glintfall_clearMessageLine__deps: ['$GlintfallDom'],
  glintfall_clearMessageLine: function() {
    const line = GlintfallDom.get('message');
    if (line.textContent) line.textContent = '';
  },

  // The game is over for this page: nothing of it stays on screen but the
  // notice that says so.
  glintfall_releasePage__deps: ['$GlintfallPage', '$GlintfallMenu', '$GlintfallTouch', '$GlintfallDom'],
  glintfall_releasePage: function() {
    GlintfallMenu.destroy();
    GlintfallTouch.release();
    GlintfallPage.leaveFullScreen();
    GlintfallDom.get('box').hidden = true;
    GlintfallDom.get('ended').hidden = false;
    document.title = 'Glintfall (ended)';
  },
});
