// What the page shows for the state it is in: the plot, the labels of the
// controls, the ray facts, the travel-time curve, the key and the link.
// `render(app)` after every change; the parts that need not follow a drag
// frame by frame wait for the next frame.

import { drawPrimitives } from './canvas_backend.js';
import { writeAddress } from './address.js';
import { TEXTS, fill, VERSION, nextLanguage } from './texts.js';

const dpr = () => window.devicePixelRatio || 1;

// The picture of `slot` on `canvas`, w x h CSS pixels, as the core plans it.
function drawSlot(app, canvas, slot, w, h, raster) {
  const ratio = dpr();
  const plan = app.core.plan(slot, w, h, ratio);
  return drawPrimitives(canvas, plan, Math.round(w * ratio), Math.round(h * ratio), raster);
}

export function measure(app) {
  const r = app.dom.plot.getBoundingClientRect();
  app.plotSize = [Math.max(1, Math.round(r.width)), Math.max(1, Math.round(r.height))];
}

export function drawPlot(app) {
  const { core, state, session } = app;
  const [w, h] = app.plotSize;
  if (state.replay) {
    core.composeFrame(state.replay.frames[state.replay.index]);
    app.rasters.plot = drawSlot(app, app.dom.plot, 3, w, h, app.rasters.plot);
  } else {
    core.composeView(state.switches, session.layersShown(), w, h);
    app.plotMap = core.mappingOf(0, w, h);
    app.rasters.plot = drawSlot(app, app.dom.plot, 0, w, h, app.rasters.plot);
  }
}

// The zoom as the window's label writes it: the setting over 20, in single
// precision, to two decimals.
function zoomFactor(app) {
  return app.core.format(Math.fround(app.state.zoom / 20), '0.00');
}

function zoomText(app) {
  return fill(app.T.zoomLabel, zoomFactor(app));
}

function showLabels(app) {
  const { core, dom, T } = app;
  const g = core.format(core.gradientValue(), '0.00');
  dom.$('gradient-label').textContent = fill(T.gradientLabel, g);
  dom.$('zoom-label').textContent = zoomText(app);
  dom.gradient.setAttribute('aria-valuetext', g);
  dom.zoom.setAttribute('aria-valuetext', zoomText(app));
}

// The cells of one ray's row, as the window's table writes them: the angle
// as given, an exit beyond the plot's left or right edge marked, the depth
// counted down from the surface.
function factCells(app, f, edges) {
  const { core, T } = app;
  const num = (v, p) => (v === null ? T.none : core.format(v, p));
  const cells = [core.angleText(f.angle)];
  if (f.exit_x === null) {
    cells.push(T.noReturn, T.none);
  } else {
    const exit = num(f.exit_x, '0.0');
    cells.push(f.exit_x < edges[0] || f.exit_x > edges[1] ? fill(T.outside, exit) : exit, num(f.exit_distance, '0.0'));
  }
  cells.push(f.deepest_y === null ? T.none : core.format(0 - f.deepest_y, '0.0'));
  cells.push(num(f.travel_time, '0.00'), core.format(f.p, '0.00000'));
  if ('layered_exit_x' in f) cells.push(f.layered_exit_x === null ? T.noReturn : core.format(f.layered_exit_x, '0.0'));
  return cells;
}

// The plot's left and right edges in the model's units, as last drawn, in
// the single precision the window's table compares with.
function plotEdges(app) {
  const [left, , sx] = app.plotMap;
  const l = Math.fround(left), width = Math.fround(app.plotSize[0] / sx);
  return [l, Math.fround(l + width)];
}

function showFacts(app, facts) {
  const { dom, T, state } = app;
  // While the layers are shown, where each ray comes out through them too.
  const head = [T.factsAngle, T.factsExit, T.factsDistance, T.factsDepth, T.factsTime, T.factsP];
  if (state.layers) head.push(T.factsLayered);
  const table = dom.$('facts');
  const cell = (tag, text) => {
    const el = document.createElement(tag);
    el.textContent = text;
    if (tag === 'th') el.scope = 'col';
    return el;
  };
  const headRow = document.createElement('tr');
  headRow.append(...head.map((h) => cell('th', h)));
  table.tHead.replaceChildren(headRow);
  const edges = plotEdges(app);
  const picked = app.core.highlighted();
  table.tBodies[0].replaceChildren(...facts.map((f, i) => {
    const row = document.createElement('tr');
    if (i === picked) {
      row.className = 'picked';
      row.setAttribute('aria-selected', 'true');
    }
    row.append(...factCells(app, f, edges).map((c) => cell('td', c)));
    return row;
  }));
  const pickedRow = table.tBodies[0].rows[picked];
  if (pickedRow) pickedRow.scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

// A canvas beside the plot as wide as its column allows (within 200 to
// 480 pixels), `ratio` times as high.
function sideCanvas(canvas, ratio) {
  const w = Math.max(200, Math.min(canvas.parentElement.getBoundingClientRect().width || 360, 480));
  const h = Math.round(w * ratio);
  canvas.style.width = w + 'px';
  canvas.style.height = h + 'px';
  return [w, h];
}

// The travel-time curve and, while the survey is on, its record section and
// estimate: composed together, from one run of the survey.
function drawTimesAndSurvey(app) {
  const { core, dom, state } = app;
  const box = dom.$('survey');
  box.hidden = !(state.survey && state.survey.count > 0);
  dom.$('show-survey').checked = !box.hidden;
  const [tw, th] = sideCanvas(dom.times, 0.62);
  const canvas = dom.$('record');
  const [w, h] = box.hidden ? [0, 0] : sideCanvas(canvas, 0.8);
  core.composeBeside(tw, th, w, h);
  app.rasters.times = drawSlot(app, dom.times, 2, tw, th, app.rasters.times);
  if (box.hidden) return;
  // The size a press on the record is read against.
  app.recordSize = [w, h];
  app.rasters.record = drawSlot(app, canvas, 4, w, h, app.rasters.record);
  dom.$('survey-fit').textContent = core.surveyFitText();
  dom.$('fit-v0').checked = !!state.survey.fitV0;
  // A mystery link made for another gradient is no longer the lesson's.
  if (app.mysteryLink && app.mysteryLink.gradient !== state.start.gradient) {
    app.mysteryLink = null;
    dom.$('mystery-row').hidden = true;
    dom.$('mystery-message').textContent = '';
  }
}

export function drawSide(app) {
  const { core, dom, T, session } = app;
  const facts = JSON.parse(core.rayFacts(session.layersShown()));
  showFacts(app, facts);
  drawTimesAndSurvey(app);
  const angles = facts.map((f) => core.format(f.angle, '0.0')).join(', ');
  dom.plot.setAttribute('aria-label', fill(T.plotName, core.format(core.gradientValue(), '0.00'), zoomFactor(app),
    angles));
}

export function drawLegend(app) {
  const { core, dom } = app;
  core.composeLegend();
  // A pixel more than the key, for its frame's right and bottom edges.
  const w = Math.ceil(core.legendWidth()) + 1, h = Math.ceil(core.legendHeight()) + 1;
  dom.legend.style.width = w + 'px';
  dom.legend.style.height = h + 'px';
  app.rasters.legend = drawSlot(app, dom.legend, 1, w, h, app.rasters.legend);
}

function showLink(app) {
  const query = writeAddress(app.state, app.session.previousShown());
  const base = location.href.split(/[?#]/)[0];
  app.dom.$('link').value = base + '?' + query;
  try { history.replaceState(null, '', '?' + query); } catch (e) { /* a file: page may refuse */ }
}

function showThickness(app) {
  const { core, dom, T, state, session } = app;
  dom.layersBox.checked = state.layers;
  dom.thickness.disabled = !state.layers;
  const [w, h] = app.plotSize;
  const position = Number(dom.thickness.value);
  if (state.layers && state.thickness === null) state.thickness = session.thicknessAt(position, w, h);
  const t = state.thickness === null ? session.thicknessAt(position, w, h) : state.thickness;
  const text = fill(T.thickness, core.thicknessText(t));
  dom.$('thickness-label').textContent = text;
  dom.thickness.setAttribute('aria-valuetext', text);
}

// Everything after a change of the lesson; the plot at once, the rest
// (table, curve, link) at the next frame, so that a drag stays fluid.
export function render(app) {
  showThickness(app);
  drawPlot(app);
  showLabels(app);
  renderSide(app);
}

// What lies beside the plot, at the next frame: after a change of the
// survey's picks, which the plot does not show.
export function renderSide(app) {
  if (!app.pending) {
    app.pending = requestAnimationFrame(() => {
      app.pending = 0;
      drawSide(app);
      drawLegend(app);
      showLink(app);
    });
  }
}

function drawIntroPicture(app) {
  const svg = app.dom.$('intro-picture');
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
  add('text', { x: 8, y: Y(34), ...caption }, app.T.source);
  add('text', { x: 20, y: Y(43), ...caption }, app.T.direction);
}

// The words of the page in its language.
export function showTexts(app) {
  const { dom, state } = app;
  const T = app.T = TEXTS[state.lang];
  document.documentElement.lang = state.lang;
  document.title = T.title;
  for (const el of document.querySelectorAll('[data-t]')) el.textContent = T[el.dataset.t];
  dom.$('version').textContent = fill(T.version, VERSION);
  // The next language's name, in that language.
  const next = nextLanguage(state.lang);
  dom.$('language').textContent = TEXTS[next].languageName;
  dom.$('language').lang = next;
  dom.$('replay').textContent = state.replay ? T.stopReplay : T.replay;
  dom.legend.setAttribute('aria-label', T.legendName);
  dom.times.setAttribute('aria-label', T.timesName);
  dom.$('record').setAttribute('aria-label', T.seismograms);
  dom.$('mystery-link').setAttribute('aria-label', T.mysteryLink);
  drawIntroPicture(app);
}
