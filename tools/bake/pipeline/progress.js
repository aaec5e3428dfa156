const LOG_STEPS = 10;

/** Returns a function to call after each of `total` files: a running line on a terminal, tenths in a log. */
export function progressMeter(stream, total) {
  const started = performance.now();
  const stride = Math.ceil(total / LOG_STEPS);
  let done = 0;
  return (path) => {
    done += 1;
    const finished = done === total;
    const detail = finished ? `in ${((performance.now() - started) / 1000).toFixed(1)} s` : path;
    const line = `Baking resources ${done}/${total} ${detail}`;
    if (stream.isTTY) stream.write(`\r\x1b[K${line}${finished ? "\n" : ""}`);
    else if (finished || done % stride === 0) stream.write(`${line}\n`);
  };
}
