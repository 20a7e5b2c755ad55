// The menu bar of the windowed mode, made of page elements by the game's
// own menu calls. A drop-down opens on a press of its title, or with F10
// from the keyboard; the arrows move through it and between the titles,
// Return or Space chooses, Escape closes. While a drop-down is open the game
// stands still, as under a system's menu loop. A choice waits in a queue
// until the game takes it as a window event.
mergeInto(LibraryManager.library, {
  $GlintfallMenu__postset: 'GlintfallMenu.listen();',
  $GlintfallMenu: {
    bar: null,
    menus: [],   // {title, dropDown, items: [{element, number}]}
    openMenu: -1,
    activeItem: -1,
    choices: [],

    listen: function() {
      window.addEventListener('keydown', function(event) { GlintfallMenu.onKey(event); }, true);
      window.addEventListener('keyup', function(event) { GlintfallMenu.onKeyUp(event); }, true);
      window.addEventListener('mousedown', function(event) {
        if (GlintfallMenu.openMenu >= 0 && !GlintfallMenu.bar.contains(event.target)) {
          GlintfallMenu.close();
        }
      }, true);
      window.addEventListener('blur', function() { GlintfallMenu.close(); });
    },

    destroy: function() {
      GlintfallMenu.close();
      var bar = document.getElementById('menubar');
      while (bar.firstChild) bar.removeChild(bar.firstChild);
      bar.hidden = true;
      GlintfallMenu.bar = null;
      GlintfallMenu.menus = [];
      GlintfallMenu.choices = [];
    },

    create: function() {
      GlintfallMenu.destroy();
      var bar = document.getElementById('menubar');
      bar.hidden = false;
      GlintfallMenu.bar = bar;
    },

    addTitle: function(text) {
      var m = GlintfallMenu;
      if (!m.bar) return;
      var menu = document.createElement('div');
      menu.className = 'menu';
      var title = document.createElement('div');
      title.className = 'title';
      title.setAttribute('role', 'menuitem');
      title.setAttribute('aria-haspopup', 'true');
      title.setAttribute('aria-expanded', 'false');
      title.textContent = text;
      var dropDown = document.createElement('div');
      dropDown.className = 'dropdown';
      dropDown.setAttribute('role', 'menu');
      dropDown.hidden = true;
      menu.appendChild(title);
      menu.appendChild(dropDown);
      m.bar.appendChild(menu);
      var index = m.menus.length;
      m.menus.push({title: title, dropDown: dropDown, items: []});
      title.addEventListener('mousedown', function(event) {
        event.preventDefault();
        if (m.openMenu === index) m.close(); else m.open(index, -1);
      });
      title.addEventListener('mouseenter', function() {
        if (m.openMenu >= 0 && m.openMenu !== index) m.open(index, -1);
      });
    },

    // The shortcut goes into a column of its own.
    addEntry: function(number, label, shortcut, separator) {
      var m = GlintfallMenu;
      if (!m.bar || m.menus.length === 0) return;
      var menu = m.menus[m.menus.length - 1];
      var entry = document.createElement('div');
      var cells = separator ? ['', '', ''] : ['', label, shortcut];
      var names = ['check', 'label', 'shortcut'];
      for (var i = 0; i < 3; i++) {
        var cell = document.createElement('span');
        cell.className = names[i];
        cell.textContent = cells[i];
        entry.appendChild(cell);
      }
      menu.dropDown.appendChild(entry);
      if (separator) {
        entry.className = 'separator';
        entry.setAttribute('role', 'separator');
        return;
      }
      entry.className = 'item';
      entry.setAttribute('role', 'menuitemcheckbox');
      entry.setAttribute('aria-checked', 'false');
      entry.dataset.number = number;
      var position = menu.items.length;
      menu.items.push({element: entry, number: number});
      entry.addEventListener('mouseenter', function() { m.activate(position); });
      entry.addEventListener('mouseup', function() { m.choose(number); });
    },

    setCheck: function(number, on) {
      GlintfallMenu.menus.forEach(function(menu) {
        menu.items.forEach(function(item) {
          if (item.number !== number) return;
          item.element.querySelector('.check').textContent = on ? '\u2713' : '';
          item.element.setAttribute('aria-checked', on ? 'true' : 'false');
        });
      });
    },

    open: function(index, activeItem) {
      var m = GlintfallMenu;
      m.close();
      var menu = m.menus[index];
      if (!menu) return;
      m.openMenu = index;
      menu.dropDown.hidden = false;
      menu.title.classList.add('open');
      menu.title.setAttribute('aria-expanded', 'true');
      m.activate(activeItem);
    },

    close: function() {
      var m = GlintfallMenu;
      if (m.openMenu < 0) return;
      var menu = m.menus[m.openMenu];
      menu.dropDown.hidden = true;
      menu.title.classList.remove('open');
      menu.title.setAttribute('aria-expanded', 'false');
      m.activate(-1);
      m.openMenu = -1;
    },

    activate: function(position) {
      var m = GlintfallMenu;
      var menu = m.menus[m.openMenu];
      if (!menu) return;
      menu.items.forEach(function(item, i) { item.element.classList.toggle('active', i === position); });
      m.activeItem = position;
    },

    choose: function(number) {
      GlintfallMenu.choices.push(number);
      GlintfallMenu.close();
    },

    // While a drop-down is open every key press is the menu's; releases go
    // on to the game, so that no key stays down in it.
    onKey: function(event) {
      var m = GlintfallMenu;
      if (m.openMenu < 0) {
        if (event.code === 'F10' && m.bar && m.menus.length > 0) {
          m.open(0, 0);
          event.preventDefault();
          event.stopPropagation();
        }
        return;
      }
      var menu = m.menus[m.openMenu];
      var count = menu.items.length;
      switch (event.code) {
      case 'ArrowDown':
        if (count) m.activate((m.activeItem + 1) % count);
        break;
      case 'ArrowUp':
        if (count) m.activate((m.activeItem + count - 1) % count);
        break;
      case 'ArrowRight':
        m.open((m.openMenu + 1) % m.menus.length, 0);
        break;
      case 'ArrowLeft':
        m.open((m.openMenu + m.menus.length - 1) % m.menus.length, 0);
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

    onKeyUp: function(event) {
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

  glintfall_menuBarHeight: function() {
    var bar = document.getElementById('menubar');
    var height = bar ? bar.getBoundingClientRect().height : 0;
    return height > 0 ? Math.round(height) : 20;
  },
});
