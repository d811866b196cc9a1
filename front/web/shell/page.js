// The page's side of the game: the module's settings (the canvas, the
// arguments), the loading bar, the browser's persistent storage for the data
// folder, and where the board is. Loaded before pitchquiz.js.
"use strict";
(function () {
  const params = new URLSearchParams(window.location.search);
  const started = performance.now();
  const loading = document.getElementById("loading");
  const fill = document.getElementById("loading-fill");
  const statusLine = document.getElementById("loading-status");

  function progress(fraction, text) {
    const percent = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    if (text) statusLine.textContent = text;
  }

  // The board: ?board=URL names a server, ?board= (empty) keeps it in this
  // browser; without either, a page served by the leaderboard server
  // (pitchquiz-leaderboard --web) uses its own origin, and a page from any
  // other server keeps the board in this browser.
  const boardAsked = params.has("board") ? params.get("board") : null;
  const boardUrl = boardAsked !== null ? Promise.resolve(boardAsked)
    : fetch(new URL("/healthz", window.location.href), {credentials: "omit", cache: "no-store"})
        .then((r) => ((r.headers.get("server") || "") === "pitchquiz-leaderboard" ||
                      (r.headers.get("content-type") || "").startsWith("application/json") ? r.json() : null))
        .then((health) => (health && typeof health.status === "string" ? window.location.origin : ""))
        .catch(() => "");

  // The data folder lives in the browser's IndexedDB (IDBFS): loaded before
  // main runs, copied back after every durable save, one transaction a copy.
  const storage = {
    syncing: false,
    pending: false,
    failures: 0,
    waiters: [],
    failed: null,
    persist() {
      if (this.syncing) { this.pending = true; return; }
      this.syncing = true;
      FS.syncfs(false, (error) => {
        this.syncing = false;
        if (error) {
          // A file that went between the folder's listing and its copy (one
          // removed, not replaced): the next copy has it right. Tried again a
          // few times, then left to the next save.
          this.failed = String(error);
          if (++this.failures <= 5) { setTimeout(() => this.persist(), 100 * this.failures); return; }
          console.warn("pitchquiz: cannot store the data folder: " + error);
        } else {
          this.failures = 0;
          this.failed = null;
        }
        if (this.pending) { this.pending = false; this.persist(); return; }
        const waiters = this.waiters; this.waiters = [];
        waiters.forEach((w) => w());
      });
    },
    // Resolves once every save so far is in the browser's storage.
    settled() {
      if (!this.syncing && !this.pending && this.failures === 0) return Promise.resolve();
      return new Promise((resolve) => this.waiters.push(resolve));
    },
  };
  // Files removed (not replaced) are copied at the next save, or when the page
  // is hidden or left.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden" && window.FS) storage.persist();
  });
  window.addEventListener("pagehide", () => { if (window.FS) storage.persist(); });

  // A phone shows its on-screen keyboard for a focused text field only: a field
  // out of sight takes the focus while the game has one of its own focused.
  // Keys with key events reach the game through SDL as on the desktop; what a
  // keyboard types without them (an on-screen keyboard's words) is passed on.
  const keyboard = document.createElement("input");
  keyboard.id = "keyboard";
  keyboard.type = "text";
  keyboard.setAttribute("autocomplete", "off");
  keyboard.setAttribute("autocapitalize", "off");
  keyboard.setAttribute("spellcheck", "false");
  keyboard.setAttribute("aria-label", "text entry");
  document.body.appendChild(keyboard);
  let lastKeyPress = -1e9;
  window.addEventListener("keypress", () => { lastKeyPress = performance.now(); }, true);
  keyboard.addEventListener("input", (event) => {
    const viaKeys = performance.now() - lastKeyPress < 100;
    if (event.inputType === "deleteContentBackward" && !viaKeys) Module._pq_page_backspace();
    else if (event.data && !viaKeys) Module.ccall("pq_page_text", null, ["string"], [event.data]);
    keyboard.value = "";
  });

  const extra = (params.get("args") || "").split(" ").filter((a) => a.length > 0);
  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: extra,
    pqStorage: storage,
    pqStarted: started,
    pqShownAt: null,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [function () {
      FS.mkdir("/pitchquiz");
      FS.mount(IDBFS, {}, "/pitchquiz");
      Module.addRunDependency("pitchquiz-storage");
      FS.syncfs(true, (error) => {
        if (error) console.warn("pitchquiz: cannot read the stored data folder: " + error);
        Module.removeRunDependency("pitchquiz-storage");
      });
      Module.addRunDependency("pitchquiz-board");
      boardUrl.then((url) => {
        if (url && !Module.arguments.includes("--leaderboard-url")) Module.arguments.push("--leaderboard-url", url);
        Module.pqBoardUrl = url;
        Module.removeRunDependency("pitchquiz-board");
      });
    }],
    // Emscripten reports the preloaded data's download as "... (done/total)".
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) progress(0.1 + 0.85 * Number(m[1]) / Math.max(1, Number(m[2])), "Loading…");
      else if (text) statusLine.textContent = text;
    },
    monitorRunDependencies(left) {
      if (left === 0) progress(0.97, "Starting…");
    },
    // The first frame is on screen: the game takes input from here on.
    pqShown() {
      Module.pqShownAt = performance.now();
      progress(1);
      loading.classList.add("done");
      Module.canvas.focus();
      window.dispatchEvent(new Event("resize"));
    },
    pqKeyboard(on) {
      if (on) keyboard.focus({preventScroll: true});
      else if (document.activeElement === keyboard) Module.canvas.focus();
    },
    pqFailed(status) {
      loading.classList.add("failed");
      statusLine.textContent = "The game could not start (status " + status + "). See the browser's console.";
    },
  };
  progress(0.05, "Loading…");
  window.addEventListener("error", () => loading.classList.add("failed"));
})();
