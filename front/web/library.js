// Functions of emscripten's JavaScript library that SDL2's web audio calls
// from its inline JavaScript: emscripten's own SDL2 port would pull them in;
// built from Debian's source package, the game names them here.
mergeInto(LibraryManager.library, {
  pq_web_library_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  pq_web_library_needs: function () {},
});
