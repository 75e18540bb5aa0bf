// The browser build's saved files: the folder the preferences live in (HOME/.config) is kept in
// the browser's IndexedDB. It is read in before the game starts, and written back whenever the
// game saves (Module.persistFiles, called after each save of the preferences).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = '/home/web_user/.config';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('saved-files');
  FS.syncfs(true, function (error) {
    if (error) console.warn('The saved preferences could not be read: ' + error);
    removeRunDependency('saved-files');
  });
});

Module.persistFiles = function () {
  FS.syncfs(false, function (error) {
    if (error) console.warn('The preferences could not be kept: ' + error);
    if (Module.onFilesPersisted) Module.onFilesPersisted(error);
  });
};
