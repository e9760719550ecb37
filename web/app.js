// The page: the lesson computed by the same C++ core as the desktop program
// (compiled to WebAssembly and inlined above), drawn on a canvas operation
// by operation as the desktop draws its picture.
'use strict';

const TEXTS = {
  el: {
    title: 'Διάθλαση',
    introTitle: 'TA KYMATA ΓΙΑ ΑΥΞΑΝΟΜΕΝΟ ΒΑΘΟΣ',
    introText: 'Στο πρόγραμμα αυτό παρουσιάζονται τα μέτωπα κύματος και οι ακτίνες για μια πηγή που βρίσκεται σε ένα μέσο στο οποίο η ταχύτητα αυξάνει με το βάθος. Μπορούμε να φανταστούμε ότι το μέσο  αποτελείται από πολλά στρώματα πάχους dψ και ότι ένα στρώμα σε βάθος ψ+dψ, η ταχύτητα του κύματος είναι c+dc, όπου c η ταχύτητα σε βάθος ψ. Ένα ερώτημα: αν η ακτίνα ενός κύματος ξεκινά με κλίση μηδέν πώς θα συνεχιστεί;',
    introPicture: 'Στρώματα του μέσου, η πηγή κυμάτων και η αρχική διεύθυνση της ακτίνας',
    source: 'Πηγή κυμάτων',
    direction: 'Αρχική διεύθυνση',
    continue: 'Συνέχισε',
    version: 'Διάθλαση, έκδοση %1',
    lessonTitle: 'ΔΙΑΘΛΑΣΗ ΣΕ ΜΕΤΑΒΛΗΤΟ ΜΕΣΟ',
    gradientLabel: 'συντελεστής για ταχύτητα =%1',
    zoomLabel: 'κλίμακα Χ %1',
    anglePrompt: 'Δώσε γωνία',
    newAngle: 'Δώσε νέα τιμή για αρχική κλίση',
    aimHint: 'Ή σύρε πάνω στο σχέδιο προς τη διεύθυνση που θέλεις: η ακτίνα ξεκινά από την πηγή προς εκεί.',
    overlays: 'Τι άλλο δείχνει το σχέδιο',
    axes: 'κλίμακες απόστασης και βάθους',
    exactFronts: 'ακριβή μέτωπα κύματος',
    layers: 'λεπτά στρώματα και οι ακτίνες μέσα από αυτά',
    thickness: 'πάχος στρωμάτων %1',
    thicknessHint: 'Από λίγα στρώματα σε όλο το ύψος του σχεδίου (αριστερά) ως στρώματα πάχους ενός pixel (δεξιά).',
    previous: 'σύγκριση με τον προηγούμενο συντελεστή (αχνά)',
    replay: 'Κίνηση μετώπων',
    stopReplay: 'Σταμάτησε την κίνηση',
    save: 'Αποθήκευση εικόνας (PNG)',
    link: 'Σύνδεσμος γι’ αυτή την εικόνα',
    copyLink: 'Αντιγραφή',
    copied: 'Ο σύνδεσμος αντιγράφηκε.',
    copyFailed: 'Η αντιγραφή δεν έγινε· επίλεξε τον σύνδεσμο και αντίγραψέ τον.',
    legend: 'Υπόμνημα',
    rayFacts: 'Στοιχεία των ακτίνων',
    travelTimes: 'Δρομοχρονική καμπύλη',
    plotName: 'Σχέδιο: μέτωπα κύματος και ακτίνες από την πηγή· συντελεστής %1, κλίμακα Χ %2, ακτίνες με γωνίες %3',
    legendName: 'Υπόμνημα του σχεδίου: πηγή, σημεία και γραμμές των μετώπων, ακτίνες, αρχική διεύθυνση, επιφάνεια',
    timesName: 'Δρομοχρονική καμπύλη: ο χρόνος άφιξης του κύματος σε κάθε σημείο της επιφάνειας',
    factsHead: ['γωνία (°)', 'έξοδος x', 'απόσταση', 'βαθύτερο y', 'χρόνος', 'p'],
    factsLayered: 'έξοδος από στρώματα',
    none: '—',
    above: 'x = %1  πάνω από την επιφάνεια',
    inside: 'x = %1  βάθος = %2  ταχύτητα = %3',
    noSpeed: 'x = %1  βάθος = %2  εδώ το μοντέλο δεν ισχύει (ταχύτητα ≤ 0)',
    otherLanguage: 'English',
    badSetting: 'Η τιμή «%1» του %2 στη διεύθυνση αγνοήθηκε: πρέπει να είναι ακέραιος από %3 έως %4.',
    badNumber: 'Η τιμή «%1» του %2 στη διεύθυνση αγνοήθηκε: πρέπει να είναι αριθμός από %3 έως %4.',
    fileName: 'diathlasi.png',
  },
  en: {
    title: 'Refraction',
    introTitle: 'WAVES AT INCREASING DEPTH',
    introText: 'This program shows the wavefronts and the rays of a source that lies in a medium in which the speed increases with depth. We can imagine that the medium consists of many layers of thickness dψ, and that in a layer at depth ψ+dψ the speed of the wave is c+dc, where c is the speed at depth ψ. A question: if the ray of a wave starts out with zero slope, how will it continue?',
    introPicture: 'Layers of the medium, the wave source and the starting direction of the ray',
    source: 'Wave source',
    direction: 'Starting direction',
    continue: 'Continue',
    version: 'Refraction, version %1',
    lessonTitle: 'REFRACTION IN A VARIABLE MEDIUM',
    gradientLabel: 'Speed coefficient =%1',
    zoomLabel: 'Scale × %1',
    anglePrompt: 'Give an angle',
    newAngle: 'New starting angle',
    aimHint: 'Or drag on the plot towards the direction you want: the ray leaves the source that way.',
    overlays: 'What else the plot shows',
    axes: 'distance and depth scales',
    exactFronts: 'exact wavefronts',
    layers: 'thin layers, and the rays through them',
    thickness: 'layer thickness %1',
    thicknessHint: 'From a few layers over the whole height of the plot (left) to layers one pixel thick (right).',
    previous: 'comparison with the previous coefficient (faint)',
    replay: 'Animate the fronts',
    stopReplay: 'Stop the animation',
    save: 'Save picture (PNG)',
    link: 'Link to this picture',
    copyLink: 'Copy',
    copied: 'The link has been copied.',
    copyFailed: 'Copying failed; select the link and copy it.',
    legend: 'Key',
    rayFacts: 'Ray facts',
    travelTimes: 'Travel-time curve',
    plotName: 'Plot: wavefronts and rays from the source; coefficient %1, scale × %2, rays at angles %3',
    legendName: 'Key to the plot: source, points and lines of the fronts, rays, starting direction, surface',
    timesName: 'Travel-time curve: when the wave reaches each point of the surface',
    factsHead: ['angle (°)', 'exit x', 'distance', 'deepest y', 'time', 'p'],
    factsLayered: 'exit through layers',
    none: '—',
    above: 'x = %1  above the surface',
    inside: 'x = %1  depth = %2  speed = %3',
    noSpeed: 'x = %1  depth = %2  the model does not hold here (speed ≤ 0)',
    otherLanguage: 'Ελληνικά',
    badSetting: 'The value “%1” of %2 in the address was ignored: it must be a whole number from %3 to %4.',
    badNumber: 'The value “%1” of %2 in the address was ignored: it must be a number from %3 to %4.',
    fileName: 'refraction.png',
  },
};

const VERSION = '1.0.0';
const OP_STRIDE = 15;
const OP = { Point: 0, Line: 1, Box: 2, Text: 3 };
// The layer of the labels and the step of what belongs to no step: the
// corner label and the box that erases it.
const LAYER_LABELS = 3;
const NO_STEP = 255;
const BACKGROUND = 0xffffffff;  // white, as the desktop's plot
const DEFAULT_FONT_POINTS = 9;  // the desktop's default font size
const FONT_FAMILY = '"DejaVu Sans", "Noto Sans", "Segoe UI", Arial, sans-serif';
// The switches that are only on or off: their name in the address, their
// check box, their bit for the core.
const SWITCHES = [['axes', 'show-axes', 1], ['exact', 'show-exact', 2]];
// The faint picture of the coefficient before: on unless switched off.
const PREVIOUS_BIT = 4;
// The thin layers' thickness, as the desktop's --layers takes it, and the
// slider's place when they are first shown.
const THINNEST = 0.01, THICKEST = 50, THICKNESS_STEPS = 100, THICKNESS_START = 20;

function fill(template, ...values) {
  return values.reduce((s, v, i) => s.split('%' + (i + 1)).join(String(v)), template);
}

// ---------------------------------------------------------------------------
// The core, through its C functions.

function makeCore(M) {
  const c = (name, ret, args) => M.cwrap(name, ret, args);
  const core = {
    setLanguage: c('lesson_set_language', null, ['number']),
    start: c('lesson_start', null, ['number', 'number']),
    rezoom: c('lesson_rezoom', null, ['number']),
    newAngle: c('lesson_new_angle', 'string', ['string']),
    rayCount: c('lesson_ray_count', 'number', []),
    sourceX: c('lesson_source_x', 'number', []),
    sourceY: c('lesson_source_y', 'number', []),
    waveSpeed: c('lesson_wave_speed', 'number', ['number']),
    surfaceLevel: c('lesson_surface_level', 'number', []),
    gradientValue: c('lesson_gradient_value', 'number', []),
    format: c('format_value', 'string', ['number', 'string']),
    keepPrevious: c('lesson_keep_previous', null, []),
    previousRun: c('lesson_previous_run', null, ['number', 'number', 'string']),
    previousGradient: c('lesson_previous_gradient', 'number', []),
    viewHeight: c('lesson_view_height', 'number', ['number', 'number']),
    thicknessAt: c('layer_thickness_at', 'number', ['number', 'number', 'number']),
    positionOf: c('layer_position_of', 'number', ['number', 'number', 'number']),
    thicknessText: c('layer_thickness_text', 'string', ['number']),
    composeView: c('compose_view', null, ['number', 'number', 'number', 'number']),
    composeLesson: c('compose_lesson', null, []),
    composeLegend: c('compose_legend', null, []),
    legendWidth: c('legend_width', 'number', []),
    legendHeight: c('legend_height', 'number', []),
    composeTravelTimes: c('compose_travel_times', null, ['number', 'number']),
    frameCount: c('replay_frame_count', 'number', []),
    frameSteps: c('frame_steps', 'number', []),
    composeFrame: c('compose_frame', null, ['number']),
    size: c('picture_size', 'number', ['number']),
    ops: c('picture_ops', 'number', ['number']),
    texts: c('picture_texts', 'string', ['number']),
    mapping: c('picture_mapping', 'number', ['number', 'number', 'number']),
    json: c('picture_json', 'string', ['number']),
    rayFacts: c('ray_facts_json', 'string', ['number']),
    jsonWithFacts: c('picture_json_with_facts', 'string', ['number']),
  };
  // A picture of a slot, ready to draw on width x height CSS pixels.
  core.picture = (slot, width, height) => {
    const n = core.size(slot);
    const ptr = core.ops(slot);
    const ops = new Float32Array(M.HEAPF32.buffer, ptr, n * OP_STRIDE).slice();
    const texts = core.texts(slot).split('\x1f');
    const m = core.mapping(slot, width, height) / 8;
    const map = Array.from(M.HEAPF64.subarray(m, m + 4));
    return { n, ops, texts, map };
  };
  core.frames = () => {
    const n = core.frameCount();
    const p = core.frameSteps() / 4;
    return Array.from(M.HEAP32.subarray(p, p + n));
  };
  return core;
}

// ---------------------------------------------------------------------------
// Drawing a picture into pixels, as the desktop's renderer does: segments
// and boxes without antialiasing and with flat ends, dots of more than one
// pixel antialiased, texts antialiased with their top-left corner at the
// point. Everything is drawn into one pixel buffer in the order of the
// operations, so that a later box covers an earlier text as on the desktop.

const textCache = new Map();
let textProbe = null;

function textMask(text, pxSize, dpr, color, subX, subY) {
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
function drawPicture(canvas, pic, width, height, dpr, raster) {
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

// ---------------------------------------------------------------------------
// The address: settings, rays and switches in order, and back.

function readAddress(search, t) {
  const params = new URLSearchParams(search);
  const a = { gradient: 25, zoom: 20, events: [], switches: PREVIOUS_BIT, layers: false, thickness: null,
    previous: null, lang: 'el', json: false, size: [1344, 1080], errors: [], any: false };
  const on = (value) => value === '1' || value === 'on' || value === 'true';
  const whole = (name, value, lo, hi) => {
    const v = /^[+-]?\d+$/.test(value.trim()) ? Number(value.trim()) : NaN;
    if (Number.isInteger(v) && v >= lo && v <= hi) return v;
    a.errors.push(['badSetting', value, name, lo, hi]);
    return null;
  };
  let started = false;
  for (const [key, value] of params) {
    if (key === 'gradient') {
      const v = whole(key, value, -10, 30);
      if (v !== null) { a.gradient = v; a.events = []; started = false; }
      a.any = true;
    } else if (key === 'zoom' || key === 'rezoom') {
      const v = whole(key, value, 1, 100);
      if (v !== null) {
        if (!started && key === 'zoom') a.zoom = v;
        else a.events.push({ zoom: v });
      }
      a.any = true;
    } else if (key === 'angle') {
      a.events.push({ angle: value });
      started = true;
      a.any = true;
    } else if (key === 'previous') {
      const v = whole(key, value, -10, 30);
      if (v !== null) a.previous = v;
      a.any = true;
    } else if (key === 'layers') {
      // A thickness in plot units, as the desktop's --layers takes it; `on`
      // (or `true`) shows them at the slider's first place.
      const text = value.trim().replace(',', '.');
      const v = /^(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(text) ? Number(text) : NaN;
      if (v >= THINNEST && v <= THICKEST) {
        a.layers = true;
        a.thickness = v;
      } else if (value === 'on' || value === 'true') {
        a.layers = true;
      } else {
        a.errors.push(['badNumber', value, key, THINNEST, THICKEST]);
      }
      a.any = true;
    } else if (key === 'layered') {
      // Older links had the rays through the layers on a switch of their own.
      if (on(value)) a.layers = true;
      a.any = true;
    } else if (key === 'lang') {
      a.lang = value === 'en' ? 'en' : 'el';
    } else if (key === 'show') {
      a.json = value === 'json';
    } else if (key === 'size') {
      const m = /^(\d+)[xX](\d+)$/.exec(value);
      if (m && +m[1] >= 1 && +m[2] >= 1 && +m[1] <= 16384 && +m[2] <= 16384) a.size = [+m[1], +m[2]];
    } else {
      for (const [name, , bit] of SWITCHES) {
        if (key === name) {
          if (on(value)) a.switches |= bit;
          a.any = true;
        }
      }
    }
  }
  return a;
}

// `previous`: the coefficient of the faint picture shown, or null.
function writeAddress(state, previous) {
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
  if (state.lang === 'en') p.append('lang', 'en');
  return p.toString();
}

// ---------------------------------------------------------------------------
// The page.

async function main() {
  // The core compiles away from this thread; meanwhile the letters of the
  // plot's texts are made ready, which the first picture would wait for.
  const loading = Diathlasi();
  textMask('T = 0123456789 γωνία angle', DEFAULT_FONT_POINTS * 96 / 72, window.devicePixelRatio || 1, [0, 0, 0], 0, 0);
  const M = await loading;
  const core = makeCore(M);
  const address = readAddress(location.search, null);
  const state = {
    lang: address.lang, start: { gradient: address.gradient, zoom: address.zoom }, events: [],
    zoom: address.zoom, switches: address.switches, layers: address.layers, thickness: address.thickness,
    replay: null,
  };
  let T = TEXTS[state.lang];
  core.setLanguage(state.lang === 'en' ? 1 : 0);

  const run = () => {
    core.start(state.start.gradient, state.start.zoom);
    state.zoom = state.start.zoom;
  };
  // One step of the lesson's history; false (with the message) for a reply
  // that is not an angle.
  const apply = (e) => {
    if ('zoom' in e) {
      core.rezoom(e.zoom);
      state.zoom = e.zoom;
      const last = state.events[state.events.length - 1];
      if (last && 'zoom' in last) last.zoom = e.zoom;
      else state.events.push({ zoom: e.zoom });
      return '';
    }
    const before = core.rayCount();
    const message = core.newAngle(e.angle);
    if (!message && core.rayCount() > before) state.events.push({ angle: e.angle.trim() });
    return message;
  };
  // The faint picture a link asks for: the same lesson, its rays too, at
  // the coefficient before, as the desktop's --previous-gradient draws it.
  if (address.previous !== null) {
    core.previousRun(address.previous, state.start.zoom,
      address.events.map((e) => ('zoom' in e ? 'z' + e.zoom : 'a' + e.angle.replace(/\x1f/g, ' ')) + '\x1f').join(''));
  }
  run();
  const startupMessages = [];
  for (const e of address.events) {
    const m = apply(e);
    if (m) startupMessages.push(m);
  }

  // The thin layers' thickness where the slider is at `position`, on a plot
  // of width x height pixels, as the slider's label writes it: a link then
  // carries a short number that brings back the very same layers.
  const thicknessAt = (position, width, height) =>
    Number(core.thicknessText(core.thicknessAt(position, core.viewHeight(width, height), height)));
  // The thickness handed to the core: 0 while the layers are off.
  const layersShown = () => (state.layers ? state.thickness : 0);
  const previousShown = () => {
    const g = core.previousGradient();
    return (state.switches & PREVIOUS_BIT) && g >= -10 ? g : null;
  };

  if (address.json) {
    const [w, h] = address.size;
    if (state.layers && state.thickness === null) state.thickness = thicknessAt(THICKNESS_START, w, h);
    core.composeView(state.switches, layersShown(), w, h);
    const pre = document.getElementById('json');
    pre.textContent = core.jsonWithFacts(layersShown());
    pre.hidden = false;
    document.documentElement.lang = state.lang;
    document.title = T.title;
    window.diathlasiReady = true;
    return;
  }

  const $ = (id) => document.getElementById(id);
  const plot = $('plot'), aim = $('aim'), legend = $('legend'), times = $('times');
  const gradient = $('gradient'), zoom = $('zoom'), angle = $('angle');
  let raster = null, timesRaster = null, legendRaster = null;
  let plotSize = [0, 0];
  let pending = 0;

  const dpr = () => window.devicePixelRatio || 1;

  function showTexts() {
    T = TEXTS[state.lang];
    document.documentElement.lang = state.lang;
    document.title = T.title;
    for (const el of document.querySelectorAll('[data-t]')) el.textContent = T[el.dataset.t];
    $('version').textContent = fill(T.version, VERSION);
    $('language').textContent = T.otherLanguage;
    $('language').lang = state.lang === 'en' ? 'el' : 'en';
    $('replay').textContent = state.replay ? T.stopReplay : T.replay;
    legend.setAttribute('aria-label', T.legendName);
    times.setAttribute('aria-label', T.timesName);
    drawIntroPicture();
  }

  function showLabels() {
    const g = core.format(core.gradientValue(), '0.00');
    $('gradient-label').textContent = fill(T.gradientLabel, g);
    $('zoom-label').textContent = fill(T.zoomLabel, core.format(Math.fround(state.zoom / 20), '0'));
    gradient.setAttribute('aria-valuetext', g);
    zoom.setAttribute('aria-valuetext', fill(T.zoomLabel, core.format(Math.fround(state.zoom / 20), '0')));
  }

  function measure() {
    const r = plot.getBoundingClientRect();
    plotSize = [Math.max(1, Math.round(r.width)), Math.max(1, Math.round(r.height))];
  }

  function drawPlot() {
    const [w, h] = plotSize;
    if (state.replay) {
      core.composeFrame(state.replay.frames[state.replay.index]);
      raster = drawPicture(plot, core.picture(3, w, h), w, h, dpr(), raster);
    } else {
      core.composeView(state.switches, layersShown(), w, h);
      raster = drawPicture(plot, core.picture(0, w, h), w, h, dpr(), raster);
    }
  }

  function drawSide() {
    const facts = JSON.parse(core.rayFacts(layersShown()));
    const num = (v, p) => (v === null ? T.none : core.format(v, p));
    // While the layers are shown, where each ray comes out through them too.
    const head = state.layers ? T.factsHead.concat([T.factsLayered]) : T.factsHead;
    $('facts').tHead.innerHTML = '<tr>' + head.map((h) => '<th scope="col">' + h + '</th>').join('') + '</tr>';
    $('facts').tBodies[0].innerHTML = facts.map((f) => '<tr><td>' + num(f.angle, '0.0') + '</td><td>' +
      num(f.exit_x, '0.00') + '</td><td>' + num(f.exit_distance, '0.00') + '</td><td>' + num(f.deepest_y, '0.00') +
      '</td><td>' + num(f.travel_time, '0.00') + '</td><td>' + num(f.p, '0.0000') + '</td>' +
      ('layered_exit_x' in f ? '<td>' + num(f.layered_exit_x, '0.00') + '</td>' : '') + '</tr>').join('');
    const tw = Math.max(200, Math.min(times.parentElement.getBoundingClientRect().width || 360, 480));
    const th = Math.round(tw * 0.62);
    times.style.width = tw + 'px';
    times.style.height = th + 'px';
    core.composeTravelTimes(tw, th);
    timesRaster = drawPicture(times, core.picture(2, tw, th), tw, th, dpr(), timesRaster);
    const angles = facts.map((f) => core.format(f.angle, '0.0')).join(', ');
    plot.setAttribute('aria-label', fill(T.plotName, core.format(core.gradientValue(), '0.00'),
      core.format(Math.fround(state.zoom / 20), '0'), angles));
  }

  function drawLegend() {
    core.composeLegend();
    // A pixel more than the key, for its frame's right and bottom edges.
    const w = Math.ceil(core.legendWidth()) + 1, h = Math.ceil(core.legendHeight()) + 1;
    legend.style.width = w + 'px';
    legend.style.height = h + 'px';
    legendRaster = drawPicture(legend, core.picture(1, w, h), w, h, dpr(), legendRaster);
  }

  function showLink() {
    const query = writeAddress(state, previousShown());
    const base = location.href.split(/[?#]/)[0];
    $('link').value = base + '?' + query;
    try { history.replaceState(null, '', '?' + query); } catch (e) { /* a file: page may refuse */ }
  }

  // Everything after a change of the lesson; the plot at once, the rest
  // (table, curve, link) at the next frame, so that a drag stays fluid.
  function refresh() {
    showThickness();
    drawPlot();
    showLabels();
    if (!pending) {
      pending = requestAnimationFrame(() => {
        pending = 0;
        drawSide();
        drawLegend();
        showLink();
      });
    }
  }

  function stopReplay() {
    if (!state.replay) return;
    clearInterval(state.replay.timer);
    state.replay = null;
    $('replay').textContent = T.replay;
    $('replay').setAttribute('aria-pressed', 'false');
  }

  // Sliders act while dragged; a burst of input events draws once a frame.
  let gradientWanted = null, zoomWanted = null, frameAsked = false, gradientDrag = null;
  function settle() {
    frameAsked = false;
    if (gradientWanted !== null) {
      // What was drawn stays faint under the new picture until the next
      // change; a drag is one change, from the picture it started on.
      if (gradientWanted !== state.start.gradient && !(gradientDrag && gradientDrag.kept)) {
        core.keepPrevious();
        if (gradientDrag) gradientDrag.kept = true;
      }
      state.start = { gradient: gradientWanted, zoom: state.zoom };
      state.events = [];
      run();
      gradientWanted = null;
    }
    if (gradientDrag && gradientDrag.ended) gradientDrag = null;
    if (zoomWanted !== null) {
      if (zoomWanted !== state.zoom) {
        apply({ zoom: zoomWanted });
        // The slider keeps its place: so many layers across the view at any zoom.
        if (state.layers) state.thickness = thicknessAt(Number(thickness.value), plotSize[0], plotSize[1]);
      }
      zoomWanted = null;
    }
    refresh();
  }
  function askFrame() {
    if (!frameAsked) {
      frameAsked = true;
      requestAnimationFrame(settle);
    }
  }
  gradient.addEventListener('pointerdown', () => { gradientDrag = { kept: false }; });
  // The drag ends with the picture its last move asked for.
  for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
    gradient.addEventListener(end, () => {
      if (!gradientDrag) return;
      gradientDrag.ended = true;
      if (!frameAsked) gradientDrag = null;
    });
  }
  gradient.addEventListener('input', () => {
    stopReplay();
    gradientWanted = Number(gradient.value);
    askFrame();
  });
  zoom.addEventListener('input', () => {
    stopReplay();
    zoomWanted = Number(zoom.value);
    askFrame();
  });

  function newAngle(text) {
    stopReplay();
    const message = apply({ angle: text });
    $('angle-message').textContent = message;
    angle.setAttribute('aria-invalid', message ? 'true' : 'false');
    if (!message) refresh();
    return message;
  }
  $('angle-form').addEventListener('submit', (ev) => {
    ev.preventDefault();
    newAngle(angle.value);
  });

  // Aiming: a drag from anywhere on the plot; the ray leaves the source
  // toward the point where the drag ends, at the angle a student would type.
  const view = () => {
    const [w, h] = plotSize;
    core.composeView(0, 0, w, h);
    return core.picture(0, w, h).map;
  };
  function angleAt(ev) {
    const r = plot.getBoundingClientRect();
    const [left, top, sx, sy] = view();
    const x = left + (ev.clientX - r.left) / sx, y = top + (ev.clientY - r.top) / sy;
    const dx = x - core.sourceX(), dy = y - core.sourceY();
    if (dx === 0 && dy === 0) return null;
    let text = (Math.atan2(dy, dx) * 180 / Math.PI).toFixed(1);
    if (/^-0\.0$/.test(text)) text = '0.0';
    return { text: text.replace(/\.0$/, ''), x, y, map: [left, top, sx, sy] };
  }
  let aiming = null;
  function drawAim(a) {
    const [w, h] = plotSize;
    const d = dpr();
    aim.width = Math.round(w * d);
    aim.height = Math.round(h * d);
    const ctx = aim.getContext('2d');
    ctx.clearRect(0, 0, aim.width, aim.height);
    if (!a) return;
    const [left, top, sx, sy] = a.map;
    const X = (x) => (x - left) * sx * d, Y = (y) => (y - top) * sy * d;
    ctx.setLineDash([4 * d, 4 * d]);
    ctx.lineWidth = 2 * d;
    ctx.strokeStyle = '#000';
    ctx.beginPath();
    ctx.moveTo(X(core.sourceX()), Y(core.sourceY()));
    ctx.lineTo(X(a.x), Y(a.y));
    ctx.stroke();
    ctx.font = (14 * d) + 'px ' + FONT_FAMILY;
    ctx.fillStyle = '#000';
    ctx.fillText(a.text + '°', X(a.x) + 8 * d, Y(a.y) - 8 * d);
  }
  plot.addEventListener('pointerdown', (ev) => {
    if (ev.button !== 0) return;
    plot.setPointerCapture(ev.pointerId);
    aiming = ev.pointerId;
    drawAim(angleAt(ev));
    ev.preventDefault();
  });
  plot.addEventListener('pointermove', (ev) => {
    const a = angleAt(ev);
    if (a) showReadout(a.x, a.y);
    if (aiming === ev.pointerId) drawAim(a);
  });
  plot.addEventListener('pointerleave', () => { $('readout').textContent = ''; });
  const endAim = (ev, launch) => {
    if (aiming !== ev.pointerId) return;
    aiming = null;
    drawAim(null);
    const a = angleAt(ev);
    if (launch && a) {
      angle.value = a.text;
      newAngle(a.text);
    }
  };
  plot.addEventListener('pointerup', (ev) => endAim(ev, true));
  plot.addEventListener('pointercancel', (ev) => endAim(ev, false));

  function showReadout(x, y) {
    const f = (v) => core.format(v, '0.0');
    const level = core.surfaceLevel();
    let text;
    if (y > level) text = fill(T.above, f(x));
    else {
      const speed = core.waveSpeed(y);
      text = speed <= 0 ? fill(T.noSpeed, f(x), f(level - y)) : fill(T.inside, f(x), f(level - y), f(speed));
    }
    $('readout').textContent = text;
  }

  for (const [, id, bit] of SWITCHES.concat([[null, 'show-previous', PREVIOUS_BIT]])) {
    const box = $(id);
    box.checked = (state.switches & bit) !== 0;
    box.addEventListener('change', () => {
      state.switches = box.checked ? state.switches | bit : state.switches & ~bit;
      stopReplay();
      refresh();
    });
  }

  // The thin layers: a switch, and a slider for their thickness that runs
  // from a few layers across the view to layers a pixel thick.
  const layersBox = $('show-layers'), thickness = $('thickness');
  thickness.max = THICKNESS_STEPS;
  thickness.value = THICKNESS_START;
  function showThickness() {
    layersBox.checked = state.layers;
    thickness.disabled = !state.layers;
    const [w, h] = plotSize;
    if (state.layers && state.thickness === null) state.thickness = thicknessAt(Number(thickness.value), w, h);
    const t = state.thickness === null ? thicknessAt(Number(thickness.value), w, h) : state.thickness;
    const text = fill(T.thickness, core.thicknessText(t));
    $('thickness-label').textContent = text;
    thickness.setAttribute('aria-valuetext', text);
  }
  layersBox.addEventListener('change', () => {
    state.layers = layersBox.checked;
    stopReplay();
    refresh();
  });
  thickness.addEventListener('input', () => {
    stopReplay();
    const [w, h] = plotSize;
    state.thickness = thicknessAt(Number(thickness.value), w, h);
    refresh();
  });

  $('replay').addEventListener('click', () => {
    if (state.replay) {
      stopReplay();
      drawPlot();
      return;
    }
    const [w, h] = plotSize;
    core.composeView(state.switches, layersShown(), w, h);
    const frames = core.frames();
    if (!frames.length) return;
    state.replay = { frames, index: 0, timer: 0 };
    $('replay').textContent = T.stopReplay;
    $('replay').setAttribute('aria-pressed', 'true');
    drawPlot();
    state.replay.timer = setInterval(() => {
      if (!state.replay) return;
      if (state.replay.index + 1 >= state.replay.frames.length) {
        stopReplay();
        drawPlot();
        return;
      }
      state.replay.index++;
      drawPlot();
    }, 100);
  });

  $('save').addEventListener('click', () => {
    plot.toBlob((blob) => {
      if (!blob) return;
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = T.fileName;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    }, 'image/png');
  });

  $('copy-link').addEventListener('click', async () => {
    const link = $('link');
    let ok = false;
    try {
      await navigator.clipboard.writeText(link.value);
      ok = true;
    } catch (e) {
      link.select();
      try { ok = document.execCommand('copy'); } catch (e2) { ok = false; }
    }
    $('link-message').textContent = ok ? T.copied : T.copyFailed;
  });

  $('language').addEventListener('click', (ev) => {
    ev.preventDefault();
    state.lang = state.lang === 'en' ? 'el' : 'en';
    core.setLanguage(state.lang === 'en' ? 1 : 0);
    // The words drawn in the picture change too: the lesson is run again
    // through the same history.
    const events = state.events;
    state.events = [];
    run();
    for (const e of events) apply(e);
    showTexts();
    drawLegend();
    if (!$('lesson').hidden) refresh();
  });

  function drawIntroPicture() {
    const svg = $('intro-picture');
    const ns = 'http://www.w3.org/2000/svg';
    for (const el of Array.from(svg.childNodes)) if (el.nodeName !== 'title') el.remove();
    const add = (name, attrs, text) => {
      const el = document.createElementNS(ns, name);
      for (const k in attrs) el.setAttribute(k, attrs[k]);
      if (text) el.textContent = text;
      svg.appendChild(el);
      return el;
    };
    // The window's scale runs 0..100 up; the picture shows its lower part.
    const Y = (y) => 62 - y;
    for (let i = 0; i < 26; i++) {
      const y = Math.fround(i * 2.4);
      add('line', { x1: 0, y1: Y(y), x2: 90, y2: Y(y), stroke: '#000', 'stroke-width': i === 25 ? 0.6 : 0.2 });
    }
    add('circle', { cx: 15 + 0.9, cy: Y(37) + 0.9, r: 0.9, fill: '#000' });
    const red = { stroke: '#f00', 'stroke-width': 0.6, 'stroke-linecap': 'round' };
    add('line', { x1: 15, y1: Y(35), x2: 35, y2: Y(35), ...red });
    add('line', { x1: 31, y1: Y(38), x2: 35, y2: Y(35), ...red });
    add('line', { x1: 31, y1: Y(31), x2: 35, y2: Y(35), ...red });
    // The two captions hang from their top-left corners, as the window places them.
    const caption = { 'font-size': 2.2, fill: '#000', 'dominant-baseline': 'hanging' };
    add('text', { x: 8, y: Y(34), ...caption }, T.source);
    add('text', { x: 20, y: Y(43), ...caption }, T.direction);
  }

  function openLesson() {
    $('intro').hidden = true;
    $('lesson').hidden = false;
    gradient.value = state.start.gradient;
    zoom.value = state.zoom;
    measure();
    // A thickness from the address: the slider where it stands for this plot.
    if (state.thickness !== null) thickness.value = core.positionOf(state.thickness, core.viewHeight(...plotSize), plotSize[1]);
    refresh();
    if (window.diathlasiFirstPicture === undefined) window.diathlasiFirstPicture = performance.now();
    drawLegend();
    const m = startupMessages.concat(address.errors.map(([what, ...e]) => fill(T[what], ...e)));
    if (m.length) $('angle-message').textContent = m.join(' ');
  }

  showTexts();
  $('continue').addEventListener('click', () => {
    openLesson();
    gradient.focus();
  });
  window.addEventListener('resize', () => {
    if ($('lesson').hidden) return;
    measure();
    refresh();
  });
  window.addEventListener('keydown', (ev) => {
    if (!$('intro').hidden && ev.key === 'Enter' && ev.target === document.body) $('continue').click();
  });

  // Settings in the address open the lesson at once: a link sent to a class
  // shows its picture, not the introduction.
  if (address.any) openLesson();
  else {
    $('intro').hidden = false;
    $('continue').focus();
  }

  // For the tests and the benchmarks: the same functions the controls use.
  window.diathlasi = {
    core, state, newAngle, drawPlot, measure,
    plotSize: () => plotSize.slice(),
    setGradient: (g) => { gradient.value = g; gradient.dispatchEvent(new Event('input')); },
    json: () => {
      core.composeView(state.switches, layersShown(), plotSize[0], plotSize[1]);
      return core.jsonWithFacts(layersShown());
    },
  };
  window.diathlasiReady = true;
}

main().catch((e) => {
  document.body.textContent = String(e && e.stack || e);
});
