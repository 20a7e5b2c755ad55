// The page's elements by the names the scripts use; their ids live here and
// in page.html, nowhere else.
mergeInto(LibraryManager.library, {
  $GlintfallDom: {
    ids: {
      stage: 'stage',
      room: 'room',
      box: 'game',
      menuBar: 'menubar',
      canvas: 'screen',
      message: 'message',
      ended: 'ended',
    },
    get: (name) => document.getElementById(GlintfallDom.ids[name]),
  },
});
