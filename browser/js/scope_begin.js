// The page's script keeps its names to itself: what the runtime and the
// game's scripts declare lives inside this one function, and the page's
// window gains only the probe (scope_end.js closes the function).
(() => {
