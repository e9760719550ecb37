// The page's letters: a text drawn once into a mask of coverage at a size
// and a place within a pixel, kept for the next time, and measured as the
// masks lay it out. The canvas back end (canvas_backend.js) draws with them.

export const DEFAULT_FONT_POINTS = 9;  // the desktop's default font size
export const FONT_FAMILY = '"DejaVu Sans", "Noto Sans", "Segoe UI", Arial, sans-serif';

const textCache = new Map();
let textProbe = null;

export function textMask(text, pxSize, dpr, color, subX, subY) {
  const key = text + '\x1f' + pxSize + '\x1f' + dpr + '\x1f' + color.join(',') + '\x1f' + subX + '\x1f' + subY;
  let mask = textCache.get(key);
  if (mask) return mask;
  if (textCache.size > 2000) textCache.clear();
  const font = (pxSize * dpr) + 'px ' + FONT_FAMILY;
  if (!textProbe) textProbe = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
  const probe = textProbe;
  probe.font = font;
  const m = probe.measureText(text || ' ');
  const ascent = Math.ceil(m.fontBoundingBoxAscent || pxSize * dpr * 0.93);
  const descent = Math.ceil(m.fontBoundingBoxDescent || pxSize * dpr * 0.24);
  const w = Math.max(1, Math.ceil(m.width + subX + 2));
  const h = Math.max(1, ascent + descent + 2);
  const canvas = document.createElement('canvas');
  canvas.width = w;
  canvas.height = h;
  // Read back once: a canvas kept in memory, not on the graphics card.
  const ctx = canvas.getContext('2d', { willReadFrequently: true });
  ctx.font = font;
  ctx.textBaseline = 'alphabetic';
  ctx.fillStyle = 'rgb(' + color.join(',') + ')';
  ctx.fillText(text, subX, ascent + subY);
  const data = ctx.getImageData(0, 0, w, h).data;
  const alpha = new Uint8Array(w * h);
  for (let i = 0; i < w * h; i++) alpha[i] = data[i * 4 + 3];
  mask = { w, h, alpha };
  textCache.set(key, mask);
  return mask;
}

// How wide and how high textMask lays out a text at `px` device pixels, so
// that the core's drawing plan measures texts as they are drawn (the
// corner label's erase reaches over the whole label).
export function textWidth(text, px) {
  return probeFor(px).measureText(text || ' ').width + 2;
}

export function textHeight(px) {
  const m = probeFor(px).measureText(' ');
  return Math.ceil(m.fontBoundingBoxAscent || px * 0.93) + Math.ceil(m.fontBoundingBoxDescent || px * 0.24) + 2;
}

function probeFor(px) {
  if (!textProbe) textProbe = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
  textProbe.font = px + 'px ' + FONT_FAMILY;
  return textProbe;
}
