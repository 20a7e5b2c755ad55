// The on-screen controls, and the picture as one more: the page only says
// which of them a finger (or the mouse) holds; the game reads them as keys
// held. Each pointer holds the control it went down on until it is lifted,
// so that two fingers can hold two controls at once. The controls show when
// the screen is touched and step aside when a key is pressed.
mergeInto(LibraryManager.library, {
  $GlintfallTouch__deps: ['$GlintfallDom'],
  $GlintfallTouch__postset: 'GlintfallTouch.listen();',
  $GlintfallTouch: {
    // pointer id -> the element of the control it holds
    holds: null,
    // The names of the controls pressed since the game last read them: a tap
    // lifted before the next reading still counts once.
    tapped: null,
    // Ends every listener when the game ends.
    listening: null,

    listen: () => {
      const t = GlintfallTouch;
      t.holds = new Map();
      t.tapped = new Set();
      t.listening = new AbortController();
      const options = { signal: t.listening.signal };
      const early = { signal: t.listening.signal, capture: true };
      const stage = GlintfallDom.get('stage');
      t.show(window.matchMedia('(pointer: coarse)').matches);
      window.addEventListener('pointerdown', (event) => {
        if (event.pointerType === 'touch') t.show(true);
      }, early);
      window.addEventListener('keydown', () => t.show(false), early);
      stage.addEventListener('pointerdown', t.press, options);
      for (const name of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        window.addEventListener(name, t.lift, early);
      }
      window.addEventListener('blur', t.liftAll, options);
      stage.addEventListener('contextmenu', (event) => event.preventDefault(), options);
    },

    show: (shown) => {
      GlintfallDom.get('stage').classList.toggle('touch', shown);
    },

    press: (event) => {
      const t = GlintfallTouch;
      const control = event.target.closest('[data-control]');
      if (!control || event.button > 0) return;
      event.preventDefault();
      t.holds.set(event.pointerId, control);
      t.tapped.add(control.dataset.control);
      control.classList.add('held');
      try {
        control.setPointerCapture(event.pointerId);
      } catch (e) {}
    },

    lift: (event) => {
      const t = GlintfallTouch;
      const control = t.holds.get(event.pointerId);
      if (!control) return;
      t.holds.delete(event.pointerId);
      if (!t.holding(control)) control.classList.remove('held');
    },

    liftAll: () => {
      const t = GlintfallTouch;
      for (const control of t.holds.values()) control.classList.remove('held');
      t.holds.clear();
      t.tapped.clear();
    },

    holding: (control) => {
      for (const held of GlintfallTouch.holds.values()) {
        if (held === control) return true;
      }
      return false;
    },

    // Held now, or pressed since the last reading of that control.
    takeByName: (name) => {
      const pressed = GlintfallTouch.tapped.delete(name);
      for (const held of GlintfallTouch.holds.values()) {
        if (held.dataset.control === name) return true;
      }
      return pressed;
    },

    release: () => {
      const t = GlintfallTouch;
      t.listening.abort();
      t.liftAll();
      t.show(false);
    },
  },

  // 1 while a pointer holds the control of that name, and once after a tap
  // on it that was lifted since the last call.
  glintfall_touchHeld__deps: ['$GlintfallTouch'],
  glintfall_touchHeld: function(name) {
    return GlintfallTouch.takeByName(UTF8ToString(name)) ? 1 : 0;
  },
});
