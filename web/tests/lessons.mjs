// The lessons the page's tests open, as an address and as the desktop
// program's command line for the same picture.
import { execFileSync } from 'node:child_process';

// The desktop's export of a lesson. Its overlays' options are the page's
// switches: `layers` a thickness, `exact`, `previous` a coefficient, and
// `axes`, which only the handout has (scales and key): without it the
// lesson's drawing alone (--bare).
export function desktopExport(desktop, file, { gradient, zoom, angles = [], rezoom, size = '1344x1080', lang = 'el', layers, exact,
  previous, axes, geophones, noise, seed, palette }) {
  const args = ['--export', file, '--gradient', String(gradient), '--zoom', String(zoom), '--size', size, '--lang', lang];
  if (!axes) args.push('--bare');
  for (const a of angles) args.push('--angle=' + a);
  if (rezoom !== undefined) args.push('--rezoom', String(rezoom));
  if (layers !== undefined) args.push('--layers', layers);
  if (exact) args.push('--exact-fronts');
  if (previous !== undefined) args.push('--previous-gradient', String(previous));
  if (geophones !== undefined) args.push('--geophones', geophones);
  if (noise !== undefined) args.push('--noise', noise);
  if (seed !== undefined) args.push('--seed', String(seed));
  if (palette !== undefined) args.push('--palette', palette);
  execFileSync(desktop, args, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'ignore', 'pipe'] });
}

export function query({ gradient, zoom, angles = [], rezoom, lang, layers, exact, previous, axes, size, geophones, noise,
  seed, palette }, extra = '') {
  let q = `?gradient=${gradient}&zoom=${zoom}`;
  for (const a of angles) q += '&angle=' + encodeURIComponent(a);
  if (rezoom !== undefined) q += '&rezoom=' + rezoom;
  if (lang) q += '&lang=' + lang;
  if (layers !== undefined) q += '&layers=' + layers;
  if (exact) q += '&exact=1';
  if (previous !== undefined) q += '&previous=' + previous;
  if (axes) q += '&axes=1';
  if (size) q += '&size=' + size;
  if (geophones !== undefined) q += '&geophones=' + encodeURIComponent(geophones);
  if (noise !== undefined) q += '&noise=' + noise;
  if (seed !== undefined) q += '&seed=' + seed;
  if (palette !== undefined) q += '&palette=' + palette;
  return q + extra;
}

// Lessons drawn at random from a fixed seed, none picked by hand: a
// gradient anywhere on the bar, a zoom, one to three angles all round the
// circle (so leftward rays too), and each overlay, a rezoom, English and a
// size of their own now and then.
export function untunedLessons(count, seed) {
  // mulberry32: a small generator whose numbers are the same in every Node.
  let s = seed >>> 0;
  const random = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const whole = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));
  const lessons = [];
  for (let n = 0; n < count; n++) {
    const lesson = { gradient: whole(-10, 30), zoom: whole(1, 100), angles: [] };
    for (let k = whole(1, 3); k > 0; k--) lesson.angles.push((random() * 360 - 180).toFixed(whole(0, 2)));
    if (random() < 0.4) lesson.layers = (0.05 * Math.pow(400, random())).toFixed(2);
    if (random() < 0.4) lesson.exact = true;
    if (random() < 0.4) lesson.previous = whole(-10, 30);
    if (random() < 0.25) lesson.rezoom = whole(1, 100);
    if (random() < 0.3) lesson.axes = true;
    if (random() < 0.2) lesson.lang = 'en';
    if (random() < 0.3) lesson.size = `${whole(300, 1600)}x${whole(300, 1200)}`;
    lessons.push(lesson);
  }
  return lessons;
}
