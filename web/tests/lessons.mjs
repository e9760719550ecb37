// The lessons the page's tests open, as an address and as the desktop
// program's command line for the same picture.
import { execFileSync } from 'node:child_process';

// The desktop's export of a lesson. Its overlays' options are the page's
// switches: `layers` a thickness, `exact`, `previous` a coefficient, and
// `axes`, which only the handout has (scales and key): without it the
// lesson's drawing alone (--bare).
export function desktopExport(desktop, file, { gradient, zoom, angles = [], rezoom, size = '1344x1080', lang = 'el', layers, exact,
  previous, axes, geophones, noise, seed }) {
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
  execFileSync(desktop, args, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'ignore', 'pipe'] });
}

export function query({ gradient, zoom, angles = [], rezoom, lang, layers, exact, previous, axes, size, geophones, noise,
  seed }, extra = '') {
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
  return q + extra;
}
