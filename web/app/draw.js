// Drawing a picture into pixels, as the desktop's renderer does: segments
// and boxes without antialiasing and with flat ends, dots of more than one
// pixel antialiased, texts antialiased with their top-left corner at the
// point. Everything is drawn into one pixel buffer in the order of the
// operations, so that a later box covers an earlier text as on the desktop.

import { OP, OP_STRIDE, LAYER_LABELS, NO_STEP } from './core.js';

const BACKGROUND = 0xffffffff;  // white, as the desktop's plot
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

class Raster {
  constructor(width, height) {
    this.w = width;
    this.h = height;
    this.image = new ImageData(width, height);
    this.px = new Uint32Array(this.image.data.buffer);
  }
  clear() { this.px.fill(BACKGROUND); }
  // Colours as the buffer holds them (little-endian RGBA).
  static pack(r, g, b) { return (0xff000000 | (b << 16) | (g << 8) | r) >>> 0; }
  // Pixels whose centres lie in [x0, x1) x [y0, y1).
  fillRect(x0, y0, x1, y1, c) {
    const ix0 = Math.max(0, Math.ceil(x0 - 0.5)), ix1 = Math.min(this.w, Math.ceil(x1 - 0.5));
    const iy0 = Math.max(0, Math.ceil(y0 - 0.5)), iy1 = Math.min(this.h, Math.ceil(y1 - 0.5));
    if (ix1 <= ix0) return;
    for (let y = iy0; y < iy1; y++) this.px.fill(c, y * this.w + ix0, y * this.w + ix1);
  }
  blend(i, r, g, b, a) {
    const p = this.px[i];
    const ia = 255 - a;
    const pr = p & 0xff, pg = (p >>> 8) & 0xff, pb = (p >>> 16) & 0xff;
    this.px[i] = Raster.pack((r * a + pr * ia + 127) / 255 | 0, (g * a + pg * ia + 127) / 255 | 0,
      (b * a + pb * ia + 127) / 255 | 0);
  }
  // A filled, antialiased circle.
  disc(cx, cy, radius, r, g, b) {
    const x0 = Math.max(0, Math.floor(cx - radius)), x1 = Math.min(this.w - 1, Math.ceil(cx + radius));
    const y0 = Math.max(0, Math.floor(cy - radius)), y1 = Math.min(this.h - 1, Math.ceil(cy + radius));
    const rr = radius * radius;
    for (let y = y0; y <= y1; y++) {
      for (let x = x0; x <= x1; x++) {
        let hits = 0;
        for (let sy = 0; sy < 4; sy++) {
          const dy = y + (sy + 0.5) / 4 - cy;
          for (let sx = 0; sx < 4; sx++) {
            const dx = x + (sx + 0.5) / 4 - cx;
            if (dx * dx + dy * dy <= rr) hits++;
          }
        }
        if (hits) this.blend(y * this.w + x, r, g, b, hits === 16 ? 255 : Math.round(hits * 255 / 16));
      }
    }
  }
  // A thin line of one pixel: one pixel for each column (or row) it crosses.
  thinLine(ax, ay, bx, by, c) {
    const dx = bx - ax, dy = by - ay;
    if (Math.abs(dx) >= Math.abs(dy)) {
      if (dx === 0) return;
      const lo = Math.min(ax, bx), hi = Math.max(ax, bx);
      const i0 = Math.max(0, Math.ceil(lo - 0.5)), i1 = Math.min(this.w, Math.ceil(hi - 0.5));
      for (let i = i0; i < i1; i++) {
        const y = Math.floor(ay + (i + 0.5 - ax) * dy / dx);
        if (y >= 0 && y < this.h) this.px[y * this.w + i] = c;
      }
    } else {
      const lo = Math.min(ay, by), hi = Math.max(ay, by);
      const i0 = Math.max(0, Math.ceil(lo - 0.5)), i1 = Math.min(this.h, Math.ceil(hi - 0.5));
      for (let i = i0; i < i1; i++) {
        const x = Math.floor(ax + (i + 0.5 - ay) * dx / dy);
        if (x >= 0 && x < this.w) this.px[i * this.w + x] = c;
      }
    }
  }
  // A wide line with flat ends: the pixels whose centres lie in its rectangle.
  wideLine(ax, ay, bx, by, width, c) {
    const dx = bx - ax, dy = by - ay;
    const len = Math.hypot(dx, dy);
    if (len === 0) return;
    const nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const xs = [ax + nx, bx + nx, bx - nx, ax - nx], ys = [ay + ny, by + ny, by - ny, ay - ny];
    const y0 = Math.max(0, Math.ceil(Math.min(...ys) - 0.5)), y1 = Math.min(this.h, Math.ceil(Math.max(...ys) - 0.5));
    for (let y = y0; y < y1; y++) {
      const yc = y + 0.5;
      let lo = Infinity, hi = -Infinity;
      for (let k = 0; k < 4; k++) {
        const xa = xs[k], ya = ys[k], xb = xs[(k + 1) & 3], yb = ys[(k + 1) & 3];
        if ((ya <= yc && yb > yc) || (yb <= yc && ya > yc)) {
          const x = xa + (yc - ya) * (xb - xa) / (yb - ya);
          if (x < lo) lo = x;
          if (x > hi) hi = x;
        }
      }
      if (lo >= hi) continue;
      const i0 = Math.max(0, Math.ceil(lo - 0.5)), i1 = Math.min(this.w, Math.ceil(hi - 0.5));
      if (i1 > i0) this.px.fill(c, y * this.w + i0, y * this.w + i1);
    }
  }
  line(ax, ay, bx, by, width, style, c) {
    const w = Math.max(width, 1);
    // Dashes and dots as the desktop's pens: 4 on 2 off, 1 on 2 off, in
    // line widths, starting afresh at each segment.
    if (style === 0) return this.segment(ax, ay, bx, by, width, c);
    const on = (style === 1 ? 4 : 1) * w, off = 2 * w;
    const len = Math.hypot(bx - ax, by - ay);
    if (len === 0) return;
    const ux = (bx - ax) / len, uy = (by - ay) / len;
    for (let s = 0; s < len; s += on + off) {
      const e = Math.min(len, s + on);
      this.segment(ax + ux * s, ay + uy * s, ax + ux * e, ay + uy * e, width, c);
    }
  }
  segment(ax, ay, bx, by, width, c) {
    if (width <= 1) this.thinLine(ax, ay, bx, by, c);
    else this.wideLine(ax, ay, bx, by, width, c);
  }
  text(mask, x0, y0, r, g, b) {
    for (let y = 0; y < mask.h; y++) {
      const py = y0 + y;
      if (py < 0 || py >= this.h) continue;
      for (let x = 0; x < mask.w; x++) {
        const a = mask.alpha[y * mask.w + x];
        const px = x0 + x;
        if (a === 0 || px < 0 || px >= this.w) continue;
        this.blend(py * this.w + px, r, g, b, a);
      }
    }
  }
}

// Liang-Barsky, as the desktop clips segments to its area and a margin.
function clip(seg, left, top, right, bottom) {
  let t0 = 0, t1 = 1;
  const [ax, ay, bx, by] = seg;
  const dx = bx - ax, dy = by - ay;
  const p = [-dx, dx, -dy, dy], q = [ax - left, right - ax, ay - top, bottom - ay];
  for (let k = 0; k < 4; k++) {
    if (p[k] === 0) {
      if (q[k] < 0) return false;
    } else {
      const t = q[k] / p[k];
      if (p[k] < 0) {
        if (t > t1) return false;
        t0 = Math.max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = Math.min(t1, t);
      }
    }
  }
  seg[0] = ax + dx * t0; seg[1] = ay + dy * t0; seg[2] = ax + dx * t1; seg[3] = ay + dy * t1;
  return true;
}

// Draws `pic` on a canvas of width x height CSS pixels at the device pixel
// ratio `dpr`; `hidden` is a set of layers left out.
export function drawPicture(canvas, pic, width, height, dpr, raster) {
  const W = Math.round(width * dpr), H = Math.round(height * dpr);
  if (canvas.width !== W || canvas.height !== H) {
    canvas.width = W;
    canvas.height = H;
  }
  if (!raster || raster.w !== W || raster.h !== H) raster = new Raster(W, H);
  raster.clear();
  const [left, top, sx, sy] = pic.map;
  const bl = -16, bt = -16, br = width + 16, bb = height + 16;
  const ops = pic.ops;
  const seg = [0, 0, 0, 0];
  // The corner label drawn last, [left, top, right, bottom] in device
  // pixels: the box that comes with the next angle reaches over the whole
  // of it, however long, as on the desktop.
  let cornerLabel = null;
  for (let n = 0; n < pic.n; n++) {
    const o = n * OP_STRIDE;
    const kind = ops[o];
    const corner = ops[o + 1] === LAYER_LABELS && ops[o + 2] === NO_STEP;
    const hasColor = ops[o + 10] !== 0;
    const r = hasColor ? ops[o + 7] : 0, g = hasColor ? ops[o + 8] : 0, b = hasColor ? ops[o + 9] : 0;
    const c = Raster.pack(r, g, b);
    const x1 = (ops[o + 3] - left) * sx, y1 = (ops[o + 4] - top) * sy;
    if (!Number.isFinite(x1) || !Number.isFinite(y1)) continue;
    const width1 = ops[o + 11];
    if (kind === OP.Point) {
      if (!(x1 >= bl && x1 < br && y1 >= bt && y1 < bb)) continue;
      if (width1 <= 1) {
        const fx = Math.floor(x1) * dpr, fy = Math.floor(y1) * dpr;
        raster.fillRect(fx, fy, fx + dpr, fy + dpr, c);
      } else {
        raster.disc(x1 * dpr, y1 * dpr, width1 * dpr / 2, r, g, b);
      }
    } else if (kind === OP.Line) {
      seg[0] = x1; seg[1] = y1;
      seg[2] = (ops[o + 5] - left) * sx; seg[3] = (ops[o + 6] - top) * sy;
      if (!Number.isFinite(seg[2]) || !Number.isFinite(seg[3]) || !clip(seg, bl, bt, br, bb)) continue;
      raster.line(seg[0] * dpr, seg[1] * dpr, seg[2] * dpr, seg[3] * dpr, width1 * dpr, ops[o + 12], c);
    } else if (kind === OP.Box) {
      const x2 = (ops[o + 5] - left) * sx, y2 = (ops[o + 6] - top) * sy;
      if (!Number.isFinite(x2) || !Number.isFinite(y2)) continue;
      const l = Math.max(Math.min(x1, x2), bl), rt = Math.min(Math.max(x1, x2), br);
      const t = Math.max(Math.min(y1, y2), bt), bo = Math.min(Math.max(y1, y2), bb);
      if (corner && cornerLabel) {
        const [ll, lt, lr, lb] = cornerLabel;
        cornerLabel = null;
        const ul = Math.max(ll, bl * dpr), ut = Math.max(lt, bt * dpr);
        const ur = Math.min(lr, br * dpr), ub = Math.min(lb, bb * dpr);
        if (ur > ul && ub > ut) {
          if (rt > l && bo > t) {
            raster.fillRect(Math.min(l * dpr, ul), Math.min(t * dpr, ut), Math.max(rt * dpr, ur), Math.max(bo * dpr, ub), c);
          } else {
            raster.fillRect(ul, ut, ur, ub, c);
          }
          continue;
        }
      }
      if (rt <= l || bo <= t) continue;
      raster.fillRect(l * dpr, t * dpr, rt * dpr, bo * dpr, c);
    } else if (kind === OP.Text) {
      if (!(x1 >= -4000 && x1 < width && y1 >= -1000 && y1 < height)) continue;
      const points = ops[o + 13] > 0 ? ops[o + 13] : DEFAULT_FONT_POINTS;
      const px = points * 96 / 72;
      const dx = x1 * dpr, dy = y1 * dpr;
      const ix = Math.floor(dx), iy = Math.floor(dy);
      const subX = Math.round((dx - ix) * 4) / 4, subY = Math.round((dy - iy) * 4) / 4;
      const mask = textMask(pic.texts[ops[o + 14]], px, dpr, [r, g, b], subX, subY);
      raster.text(mask, ix, iy, r, g, b);
      if (corner) cornerLabel = [ix - dpr, iy - dpr, ix + mask.w + 2 * dpr, iy + mask.h + 2 * dpr];
    }
  }
  canvas.getContext('2d').putImageData(raster.image, 0, 0);
  return raster;
}
