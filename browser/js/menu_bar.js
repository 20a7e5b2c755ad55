// The menu bar of the windowed mode, made of page elements by the game's
// own menu calls. A drop-down opens on a press (or a tap) of its title, or
// with F10 from the keyboard; the arrows move through it and between the
// titles, Return or Space chooses, Escape closes. While a drop-down is open
// the game stands still, as under a system's menu loop. A choice waits in a
// queue until the game takes it as a window event.
mergeInto(LibraryManager.library, {
  $GlintfallMenu__deps: ['$GlintfallDom'],
  $GlintfallMenu__postset: 'GlintfallMenu.listen();',
  $GlintfallMenu: {
    bar: null,
    menus: [],   // {title, dropDown, items: [{element, number}]}
    openMenu: -1,
    activeItem: -1,
    choices: [],

    listen: () => {
      const m = GlintfallMenu;
      window.addEventListener('keydown', m.onKey, true);
      window.addEventListener('keyup', m.onKeyUp, true);
      // A press beside an open drop-down only closes it, as under a
      // system's menu: it does not also reach the picture or a control.
      window.addEventListener('pointerdown', (event) => {
        if (m.openMenu < 0 || m.bar.contains(event.target)) return;
        m.close();
        event.preventDefault();
        event.stopPropagation();
      }, true);
      window.addEventListener('blur', () => m.close());
    },

    destroy: () => {
      const m = GlintfallMenu;
      m.close();
      const bar = GlintfallDom.get('menuBar');
      bar.replaceChildren();
      bar.hidden = true;
      m.bar = null;
      m.menus = [];
      m.choices = [];
    },

    create: () => {
      const m = GlintfallMenu;
      m.destroy();
      m.bar = GlintfallDom.get('menuBar');
      m.bar.hidden = false;
    },

    addTitle: (text) => {
      const m = GlintfallMenu;
      if (!m.bar) return;
      const menu = document.createElement('div');
      menu.className = 'menu';
      const title = document.createElement('div');
      title.className = 'title';
      title.setAttribute('role', 'menuitem');
      title.setAttribute('aria-haspopup', 'true');
      title.setAttribute('aria-expanded', 'false');
      title.textContent = text;
      const dropDown = document.createElement('div');
      dropDown.className = 'dropdown';
      dropDown.setAttribute('role', 'menu');
      dropDown.hidden = true;
      menu.append(title, dropDown);
      m.bar.append(menu);
      const index = m.menus.length;
      m.menus.push({ title, dropDown, items: [] });
      title.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        if (m.openMenu === index) m.close(); else m.open(index, -1);
      });
      title.addEventListener('pointerenter', () => {
        if (m.openMenu >= 0 && m.openMenu !== index) m.open(index, -1);
      });
    },

    // The shortcut goes into a column of its own.
    addEntry: (number, label, shortcut, separator) => {
      const m = GlintfallMenu;
      if (!m.bar || m.menus.length === 0) return;
      const menu = m.menus[m.menus.length - 1];
      const entry = document.createElement('div');
      const cells = separator ? ['', '', ''] : ['', label, shortcut];
      ['check', 'label', 'shortcut'].forEach((name, i) => {
        const cell = document.createElement('span');
        cell.className = name;
        cell.textContent = cells[i];
        entry.append(cell);
      });
      menu.dropDown.append(entry);
      if (separator) {
        entry.className = 'separator';
        entry.setAttribute('role', 'separator');
        return;
      }
      entry.className = 'item';
      entry.setAttribute('role', 'menuitemcheckbox');
      entry.setAttribute('aria-checked', 'false');
      entry.dataset.number = number;
      const position = menu.items.length;
      menu.items.push({ element: entry, number });
      entry.addEventListener('pointerenter', () => m.activate(position));
      entry.addEventListener('pointerup', () => m.choose(number));
    },

    setCheck: (number, on) => {
      for (const menu of GlintfallMenu.menus) {
        for (const item of menu.items) {
          if (item.number !== number) continue;
          item.element.querySelector('.check').textContent = on ? '\u2713' : '';
          item.element.setAttribute('aria-checked', on ? 'true' : 'false');
        }
      }
    },

    open: (index, activeItem) => {
      const m = GlintfallMenu;
      m.close();
      const menu = m.menus[index];
      if (!menu) return;
      m.openMenu = index;
      menu.dropDown.hidden = false;
      menu.title.classList.add('open');
      menu.title.setAttribute('aria-expanded', 'true');
      m.activate(activeItem);
    },

    close: () => {
      const m = GlintfallMenu;
      if (m.openMenu < 0) return;
      const menu = m.menus[m.openMenu];
      menu.dropDown.hidden = true;
      menu.title.classList.remove('open');
      menu.title.setAttribute('aria-expanded', 'false');
      m.activate(-1);
      m.openMenu = -1;
    },

    activate: (position) => {
      const m = GlintfallMenu;
      const menu = m.menus[m.openMenu];
      if (!menu) return;
      menu.items.forEach((item, i) => item.element.classList.toggle('active', i === position));
      m.activeItem = position;
    },

    choose: (number) => {
      GlintfallMenu.choices.push(number);
      GlintfallMenu.close();
    },

    // While a drop-down is open every key press is the menu's; releases go
    // on to the game, so that no key stays down in it.
    onKey: (event) => {
      const m = GlintfallMenu;
      if (m.openMenu < 0) {
        if (event.code === 'F10' && m.bar && m.menus.length > 0) {
          m.open(0, 0);
          event.preventDefault();
          event.stopPropagation();
        }
        return;
      }
      const menu = m.menus[m.openMenu];
      const count = menu.items.length;
      const titles = m.menus.length;
      switch (event.code) {
      case 'ArrowDown':
        if (count) m.activate((m.activeItem + 1) % count);
        break;
      case 'ArrowUp':
        if (count) m.activate((m.activeItem + count - 1) % count);
        break;
      case 'ArrowRight':
        m.open((m.openMenu + 1) % titles, 0);
        break;
      case 'ArrowLeft':
        m.open((m.openMenu + titles - 1) % titles, 0);
        break;
      case 'Enter':
      case 'NumpadEnter':
      case 'Space':
        if (m.activeItem >= 0) m.choose(menu.items[m.activeItem].number);
        break;
      case 'Escape':
      case 'F10':
      case 'AltLeft':
      case 'AltRight':
        m.close();
        break;
      default:
        break;
      }
      event.preventDefault();
      event.stopPropagation();
    },

    onKeyUp: (event) => {
      if (GlintfallMenu.openMenu >= 0) event.preventDefault();
    },
  },

  glintfall_createMenu__deps: ['$GlintfallMenu'],
  glintfall_createMenu: function() {
    GlintfallMenu.create();
    return GlintfallMenu.bar ? 1 : 0;
  },

  glintfall_addMenuTitle__deps: ['$GlintfallMenu'],
  glintfall_addMenuTitle: function(text) {
    GlintfallMenu.addTitle(UTF8ToString(text));
  },

  glintfall_addMenuItem__deps: ['$GlintfallMenu'],
  glintfall_addMenuItem: function(number, label, shortcut) {
    GlintfallMenu.addEntry(number, UTF8ToString(label), UTF8ToString(shortcut), false);
  },

  glintfall_addMenuSeparator__deps: ['$GlintfallMenu'],
  glintfall_addMenuSeparator: function() {
    GlintfallMenu.addEntry(0, '', '', true);
  },

  glintfall_setMenuCheckMark__deps: ['$GlintfallMenu'],
  glintfall_setMenuCheckMark: function(number, on) {
    GlintfallMenu.setCheck(number, on);
  },

  glintfall_menuHeld__deps: ['$GlintfallMenu'],
  glintfall_menuHeld: function() {
    return GlintfallMenu.openMenu >= 0 ? 1 : 0;
  },

  // The oldest choice not yet taken; 0 when there is none.
  glintfall_takeMenuChoice__deps: ['$GlintfallMenu'],
  glintfall_takeMenuChoice: function() {
    return GlintfallMenu.choices.length ? GlintfallMenu.choices.shift() : 0;
  },

  glintfall_menuBarHeight__deps: ['$GlintfallDom'],
  glintfall_menuBarHeight: function() {
    const height = GlintfallDom.get('menuBar').getBoundingClientRect().height;
    return height > 0 ? Math.round(height) : 20;
  },
});
