// The address: settings, rays and switches, and back.

import { LANGUAGES, SOURCE_LANGUAGE } from './texts.js';

// The switches that are only on or off: their name in the address, their
// check box, their bit for the core.
export const SWITCHES = [['axes', 'show-axes', 1], ['exact', 'show-exact', 2]];
// The faint picture of the coefficient before: on unless switched off.
export const PREVIOUS_BIT = 4;

const on = (value) => value === '1' || value === 'on' || value === 'true';
const off = (value) => value === '0' || value === 'off' || value === 'false';

function whole(a, name, value, lo, hi) {
  const v = /^[+-]?\d+$/.test(value.trim()) ? Number(value.trim()) : NaN;
  if (Number.isInteger(v) && v >= lo && v <= hi) return v;
  a.errors.push(['badSetting', a.quoted(value), name, lo, hi]);
  return null;
}

// A thickness in plot units, as the desktop's --layers takes it; `on` (or
// `true`) shows the layers at the slider's first place.
function readLayers(a, key, value) {
  const text = value.trim().replace(',', '.');
  const v = /^(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(text) ? Number(text) : NaN;
  const [thinnest, thickest] = a.limits.thickness;
  if (v >= thinnest && v <= thickest) {
    a.layers = true;
    a.thickness = v;
  } else if (value === 'on' || value === 'true') {
    a.layers = true;
  } else {
    a.errors.push(['badNumber', a.quoted(value), key, thinnest, thickest]);
  }
}

// What each key of the address does; false for a value it cannot read.
// The lesson's keys open the lesson at once.
const KEYS = {
  gradient(a, key, value) {
    const v = whole(a, key, value, ...a.limits.gradient);
    if (v !== null) a.gradient = v;
  },
  zoom(a, key, value) {
    const v = whole(a, key, value, ...a.limits.zoom);
    // After an angle, the bar moved afterwards.
    if (v !== null && (a.rays || key === 'rezoom')) a.events.push({ zoom: v });
    else if (v !== null) a.zoom = v;
  },
  angle(a, key, value) {
    // At most so many, as the desktop takes at most so many --angle
    // options: beyond, the first are shown and the page says so.
    if (++a.rays <= a.limits.new_rays) a.events.push({ angle: value });
  },
  previous(a, key, value) {
    const v = whole(a, key, value, ...a.limits.gradient);
    if (v !== null) a.previous = v;
  },
  layers: readLayers,
  // Older links had the rays through the layers on a switch of their own.
  layered(a, key, value) {
    if (on(value)) a.layers = true;
    return on(value) || off(value);
  },
};
KEYS.rezoom = KEYS.zoom;
for (const [name, , bit] of SWITCHES) {
  KEYS[name] = (a, key, value) => {
    if (on(value)) a.switches |= bit;
    return on(value) || off(value);
  };
}
// The keys of how the page shows the lesson, which do not open it.
const PAGE_KEYS = {
  lang(a, key, value) {
    if (LANGUAGES.includes(value)) a.lang = value;
    return LANGUAGES.includes(value);
  },
  show(a, key, value) {
    a.json = value === 'json';
    return a.json;
  },
  size(a, key, value) {
    const m = /^(\d+)[xX](\d+)$/.exec(value);
    const ok = m && +m[1] >= 1 && +m[2] >= 1 && +m[1] <= 16384 && +m[2] <= 16384;
    if (ok) a.size = [+m[1], +m[2]];
    return !!ok;
  },
};

// The settings, rays and switches of an address, in any order; what it
// holds that the page cannot read goes to `errors` (a message's name and
// what fills it) and `ignored` (the keys and values left out), each value
// as `quoted` writes it into a one-line message; `limits` the lesson's, as
// the core gives them.
export function readAddress(search, quoted, limits) {
  const a = { gradient: 25, zoom: 20, events: [], switches: PREVIOUS_BIT, layers: false, thickness: null,
    previous: null, lang: SOURCE_LANGUAGE, json: false, size: [1344, 1080], errors: [], ignored: [], any: false, rays: 0,
    quoted, limits };
  for (const [key, value] of new URLSearchParams(search)) {
    const own = Object.prototype.hasOwnProperty;
    const read = own.call(KEYS, key) ? KEYS[key] : own.call(PAGE_KEYS, key) ? PAGE_KEYS[key] : null;
    if (read && own.call(KEYS, key)) a.any = true;
    if (!read || read(a, key, value) === false) a.ignored.push(quoted(value === '' ? key : key + '=' + value));
  }
  if (a.rays > a.limits.new_rays) a.errors.push(['tooManyRays', a.rays, a.limits.new_rays]);
  return a;
}

// `previous`: the coefficient of the faint picture shown, or null.
export function writeAddress(state, previous) {
  const p = new URLSearchParams();
  p.append('gradient', state.start.gradient);
  p.append('zoom', state.start.zoom);
  for (const e of state.events) {
    if ('angle' in e) p.append('angle', e.angle);
    else p.append('rezoom', e.zoom);
  }
  for (const [name, , bit] of SWITCHES) if (state.switches & bit) p.append(name, '1');
  if (state.layers) p.append('layers', String(state.thickness));
  if (previous !== null) p.append('previous', previous);
  if (state.lang !== SOURCE_LANGUAGE) p.append('lang', state.lang);
  return p.toString();
}
