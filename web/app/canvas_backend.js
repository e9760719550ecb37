// The canvas back end: draws the primitives the core's drawing plan hands
// over, in their order, into one pixel buffer, as the desktop's painter
// draws them: rectangles and segments without smoothing and with flat ends,
// dots smoothed, texts smoothed with their top-left corner at the point, so
// that a later box covers an earlier text as on the desktop. Which
// operations are drawn, where they are clipped, the corner label's erase,
// the sizes at the device pixel ratio: all of it was decided in the core.
// Everything here is in device pixels.

import { textMask } from './draw.js';

const BACKGROUND = 0xffffffff;  // white, as the desktop's plot
// The layout of a primitive (bindings.cpp): kind, four numbers of place,
// width, style, r, g, b, foreground, text index, text size.
export const PRIMITIVE_STRIDE = 13;
const KIND = { Background: 0, Fill: 1, Dot: 2, Segment: 3, Text: 4 };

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

// Draws `plan` ({ n, prims, texts }, from the core) on a canvas of W x H
// device pixels, reusing `raster` when it fits; returns the raster.
export function drawPrimitives(canvas, plan, W, H, raster) {
  if (canvas.width !== W || canvas.height !== H) {
    canvas.width = W;
    canvas.height = H;
  }
  if (!raster || raster.w !== W || raster.h !== H) raster = new Raster(W, H);
  const p = plan.prims;
  for (let n = 0; n < plan.n; n++) {
    const o = n * PRIMITIVE_STRIDE;
    const fg = p[o + 10] !== 0;
    const r = fg ? 0 : p[o + 7], g = fg ? 0 : p[o + 8], b = fg ? 0 : p[o + 9];
    const c = Raster.pack(r, g, b);
    switch (p[o]) {
      case KIND.Background: raster.clear(); break;
      case KIND.Fill: raster.fillRect(p[o + 1], p[o + 2], p[o + 1] + p[o + 3], p[o + 2] + p[o + 4], c); break;
      case KIND.Dot: raster.disc(p[o + 1], p[o + 2], p[o + 3] / 2, r, g, b); break;
      case KIND.Segment: raster.line(p[o + 1], p[o + 2], p[o + 3], p[o + 4], p[o + 5], p[o + 6], c); break;
      case KIND.Text: {
        const x = p[o + 1], y = p[o + 2], ix = Math.floor(x), iy = Math.floor(y);
        const subX = Math.round((x - ix) * 4) / 4, subY = Math.round((y - iy) * 4) / 4;
        raster.text(textMask(plan.texts[p[o + 11]], p[o + 12], 1, [r, g, b], subX, subY), ix, iy, r, g, b);
        break;
      }
    }
  }
  canvas.getContext('2d').putImageData(raster.image, 0, 0);
  return raster;
}
