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
  // The survey: a count of geophones evenly across the view, or their
  // places; the traces' noise and its seed.
  geophones(a, key, value) {
    const text = value.trim();
    // A whole number alone is a count; one place alone has a decimal point.
    if (/^\d+$/.test(text) && +text >= 1 && +text <= a.limits.geophones) {
      a.survey.count = +text;
      a.survey.positions = '';
      return true;
    }
    const places = text.split(',');
    const number = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;
    if (!/^\d+$/.test(text) && places.length <= a.limits.geophones && places.every((p) => number.test(p) && Math.abs(+p) <= 1e6)) {
      a.survey.count = places.length;
      a.survey.positions = places.join(',');
      return true;
    }
    a.errors.push(['badGeophones', a.quoted(value), a.limits.geophones]);
    return null;
  },
  noise(a, key, value) {
    const text = value.trim();
    const v = /^(\d+\.?\d*|\.\d+)$/.test(text) ? Number(text) : NaN;
    if (v >= 0 && v <= a.limits.noise) a.survey.noise = v;
    else a.errors.push(['badNumber', a.quoted(value), key, 0, a.limits.noise]);
  },
  seed(a, key, value) {
    const v = whole(a, key, value, 0, 2147483647);
    if (v !== null) a.survey.seed = v;
  },
  // The survey's fit finds the surface speed too.
  fitv0(a, key, value) {
    if (on(value)) a.survey.fitV0 = true;
    else if (off(value)) a.survey.fitV0 = false;
    return on(value) || off(value);
  },
  // A mystery medium: its gradient in a code, hidden until revealed.
  mystery(a, key, value) {
    a.mystery = value.trim();
  },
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
  // The colours the page paints in: the lesson's own, or «Υψηλή αντίθεση».
  palette(a, key, value) {
    const ok = value === 'lesson' || value === 'contrast';
    if (ok) a.palette = value;
    return ok;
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
    previous: null, survey: { count: 0, positions: '', noise: 0, seed: 1, fitV0: false }, mystery: null,
    lang: SOURCE_LANGUAGE, palette: 'lesson', json: false, size: [1344, 1080], errors: [], ignored: [], any: false, rays: 0,
    quoted, limits };
  for (const [key, value] of new URLSearchParams(search)) {
    const own = Object.prototype.hasOwnProperty;
    const read = own.call(KEYS, key) ? KEYS[key] : own.call(PAGE_KEYS, key) ? PAGE_KEYS[key] : null;
    if (read && own.call(KEYS, key)) a.any = true;
    if (!read || read(a, key, value) === false) a.ignored.push(quoted(value === '' ? key : key + '=' + value));
  }
  if (a.rays > a.limits.new_rays) a.errors.push(['tooManyRays', a.rays, a.limits.new_rays]);
  // The survey is on with any of its keys, and with a mystery.
  const keys = new URLSearchParams(search);
  if (a.survey.count === 0 && ['geophones', 'noise', 'seed', 'fitv0', 'mystery'].some((k) => keys.has(k))) {
    a.survey.count = a.limits.default_geophones;
  }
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
  if (state.palette === 'contrast') p.append('palette', 'contrast');
  if (state.survey && state.survey.count > 0) {
    p.append('geophones', state.survey.positions || String(state.survey.count));
    if (state.survey.noise > 0) p.append('noise', String(state.survey.noise));
    if (state.survey.seed !== 1) p.append('seed', String(state.survey.seed));
    if (state.survey.fitV0) p.append('fitv0', '1');
  }
  // A mystery's link carries its code instead of the gradient.
  if (state.mystery) {
    p.delete('gradient');
    p.append('mystery', state.mystery);
  }
  return p.toString();
}

// A mystery for the class made of the lesson on screen: its zoom, its
// survey and language, and the gradient as `code`; no rays, no overlays and
// no fit of the surface speed, as the window's mystery file.
export function writeMysteryAddress(state, code) {
  // A mystery turns the survey on by itself, with the default geophones.
  const survey = { ...state.survey, fitV0: false };
  return writeAddress({ start: { zoom: state.start.zoom }, events: [], switches: 0, layers: false, lang: state.lang,
    survey, mystery: code }, null);
}
