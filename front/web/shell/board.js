// The board's network side in the page: reads, writes and event streams over
// fetch for the game's remote backend (services/cloud/RemoteBackendWeb.cpp),
// which parses and bounds what arrives exactly as the desktop client does.
// No cookies or other credentials are ever sent (credentials "omit"); a
// write's secret travels in its query as the desktop's does.
"use strict";
(function () {
  const kMaxAnswerBytes = 1 << 20;     // as StreamLimits' maxAnswerBytes: a read's whole answer
  const kStreamSilenceMs = 75000;      // the server sends a keep-alive every 30 s
  const streams = new Map();
  let ticker = null;

  // A copy of `bytes` in the module's heap (freed by the callee).
  function heapCopy(bytes) {
    const ptr = Module._malloc(Math.max(1, bytes.length));
    Module.HEAPU8.set(bytes, ptr);
    return ptr;
  }
  function heapText(text) {
    if (text === null || text === undefined) return 0;
    return heapCopy(new TextEncoder().encode(text + "\0"));
  }
  function failureText(error, timedOut, ms) {
    if (timedOut) return "no answer from the leaderboard server within " + ms + " ms";
    return "cannot reach the leaderboard server (" + (error && error.message ? error.message : String(error)) + ")";
  }

  const board = {
    request(id, method, url, body, timeoutMs) {
      const abort = new AbortController();
      let timedOut = false;
      const timer = setTimeout(() => { timedOut = true; abort.abort(); }, timeoutMs);
      const init = {method, credentials: "omit", cache: "no-store", signal: abort.signal};
      if (body !== null) { init.body = body; init.headers = {"Content-Type": "application/json"}; }
      fetch(url, init).then(async (response) => {
        const reader = response.body ? response.body.getReader() : null;
        const parts = [];
        let size = 0;
        while (reader) {
          const {done, value} = await reader.read();
          if (done) break;
          size += value.length;
          if (size > kMaxAnswerBytes) {
            abort.abort();
            throw new RangeError("the server's answer is longer than " + kMaxAnswerBytes + " bytes");
          }
          parts.push(value);
        }
        clearTimeout(timer);
        const all = new Uint8Array(size);
        let at = 0;
        for (const p of parts) { all.set(p, at); at += p.length; }
        Module._pq_board_request_done(id, response.status, heapCopy(all), size, 0);
      }).catch((error) => {
        clearTimeout(timer);
        const why = error instanceof RangeError ? error.message : failureText(error, timedOut, timeoutMs);
        Module._pq_board_request_done(id, 0, 0, 0, heapText(why));
      });
    },

    openStream(id, url, connectTimeoutMs) {
      board.closeStream(id);
      const abort = new AbortController();
      const stream = {abort, closed: false, timedOut: false, silence: null};
      streams.set(id, stream);
      const ended = (why) => {
        if (stream.closed) return;
        stream.closed = true;
        clearTimeout(stream.silence);
        streams.delete(id);
        Module._pq_board_stream_ended(id, heapText(why));
      };
      const quietFor = (ms) => {
        clearTimeout(stream.silence);
        stream.silence = setTimeout(() => { stream.timedOut = true; abort.abort(); }, ms);
      };
      quietFor(connectTimeoutMs);
      fetch(url, {headers: {"Accept": "text/event-stream"}, credentials: "omit", cache: "no-store",
                  signal: abort.signal}).then(async (response) => {
        if (stream.closed) return;
        Module._pq_board_stream_status(id, response.status);
        const reader = response.body.getReader();
        for (;;) {
          quietFor(kStreamSilenceMs);
          const {done, value} = await reader.read();
          if (stream.closed) return;
          if (done) { ended(null); return; }
          if (!Module._pq_board_stream_bytes(id, heapCopy(value), value.length)) {
            // The game stopped reading (a bound passed, or it unsubscribed).
            stream.closed = true;
            clearTimeout(stream.silence);
            streams.delete(id);
            abort.abort();
            return;
          }
        }
      }).catch((error) => ended(failureText(error, stream.timedOut, stream.timedOut ? connectTimeoutMs : 0)));
    },

    closeStream(id) {
      const stream = streams.get(id);
      if (!stream) return;
      stream.closed = true;
      clearTimeout(stream.silence);
      streams.delete(id);
      stream.abort.abort();
    },

    tickEvery(ms) {
      if (ticker !== null) clearInterval(ticker);
      ticker = ms > 0 ? setInterval(() => Module._pq_board_tick(), ms) : null;
    },
  };
  window.Module.pqBoard = board;
})();
