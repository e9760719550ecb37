// The page: the lesson computed by the same C++ core as the desktop program
// (compiled to WebAssembly and inlined above), drawn on a canvas operation
// by operation as the desktop draws its picture.

import { makeCore } from './core.js';
import { textMask, DEFAULT_FONT_POINTS } from './draw.js';
import { readAddress } from './address.js';
import { makeSession } from './session.js';
import { TEXTS, fill, LANGUAGES, SOURCE_LANGUAGE } from './texts.js';
import { render, measure, drawPlot, drawSide, drawLegend, showTexts } from './view.js';
import { wireControls, newAngle, pickRay } from './controls.js';

// The lesson an address asks for: its start, its rays and rezooms, and the
// faint picture of the coefficient before. The replies' messages, if any.
function startLesson(core, session, state, address) {
  if (address.previous !== null) {
    core.previousRun(address.previous, state.start.zoom,
      address.events.map((e) => ('zoom' in e ? 'z' + e.zoom : 'a' + e.angle.replace(/\x1f/g, ' ')) + '\x1f').join(''));
  }
  session.run();
  const messages = [];
  for (const e of address.events) {
    const m = session.apply(e);
    if (m) messages.push(m);
  }
  return messages;
}

// `?show=json`: the picture's JSON alone, as the desktop's export writes it.
function showJson(core, session, state, size) {
  const [w, h] = size;
  if (state.layers && state.thickness === null) state.thickness = session.thicknessAt(session.limits.thickness_slider[1], w, h);
  core.composeView(state.switches, session.layersShown(), w, h);
  const pre = document.getElementById('json');
  pre.textContent = core.jsonWithFacts(session.layersShown());
  pre.hidden = false;
  document.documentElement.lang = state.lang;
  document.title = TEXTS[state.lang].title;
}

function pageElements() {
  const $ = (id) => document.getElementById(id);
  return {
    $, plot: $('plot'), aim: $('aim'), legend: $('legend'), times: $('times'), gradient: $('gradient'),
    zoom: $('zoom'), angle: $('angle'), layersBox: $('show-layers'), thickness: $('thickness'),
  };
}

function openLesson(app, messages) {
  const { core, state, dom, address } = app;
  dom.$('intro').hidden = true;
  dom.$('lesson').hidden = false;
  dom.gradient.value = state.start.gradient;
  dom.zoom.value = state.zoom;
  measure(app);
  // A thickness from the address: the slider where it stands for this plot.
  if (state.thickness !== null) {
    dom.thickness.value = core.positionOf(state.thickness, core.viewHeight(...app.plotSize), app.plotSize[1]);
  }
  showMystery(app);
  render(app);
  if (window.diathlasiFirstPicture === undefined) window.diathlasiFirstPicture = performance.now();
  drawLegend(app);
  const m = messages.concat(addressMessages(app.T, address));
  if (m.length) dom.$('angle-message').textContent = m.join(' ');
}

// A mystery hides its gradient's bar and the facts that tell it, until
// «Αποκάλυψη» brings them back with the truth beside the estimate.
function showMystery(app) {
  const { core, dom, state } = app;
  const hidden = !!state.mystery;
  for (const id of ['gradient-setting', 'facts-title', 'facts', 'readout']) dom.$(id).hidden = hidden;
  core.setMysteryHidden(hidden ? 1 : 0);
  // A hidden medium is nothing without its survey.
  dom.$('show-survey').disabled = hidden;
  const reveal = dom.$('reveal');
  reveal.hidden = !hidden;
  reveal.onclick = () => {
    state.mystery = null;
    core.surveyReveal(1);
    showMystery(app);
    render(app);
  };
}

// What the page could not take from its address, a line for each kind.
function addressMessages(T, address) {
  const number = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, T.thousands);
  const m = address.errors.map(([what, ...e]) => (what === 'tooManyRays' ? fill(T[what], ...e.map(number)) : fill(T[what], ...e)));
  if (address.ignored.length) m.push(fill(T.ignored, address.ignored.map((i) => fill(T.quote, i)).join(', ')));
  return m;
}

function wirePage(app, messages) {
  const { dom } = app;
  dom.$('continue').addEventListener('click', () => {
    openLesson(app, messages);
    dom.gradient.focus();
  });
  window.addEventListener('resize', () => {
    if (dom.$('lesson').hidden) return;
    measure(app);
    render(app);
  });
  window.addEventListener('keydown', (ev) => {
    if (!dom.$('intro').hidden && ev.key === 'Enter' && ev.target === document.body) dom.$('continue').click();
  });
}

// For the tests and the benchmarks: the same functions the controls use.
function exposeForTests(app) {
  const { core, state, session, dom } = app;
  window.diathlasi = {
    core, state,
    newAngle: (text) => newAngle(app, text),
    drawPlot: () => drawPlot(app),
    drawSide: () => drawSide(app),
    measure: () => measure(app),
    plotSize: () => app.plotSize.slice(),
    recordSize: () => (app.recordSize ? app.recordSize.slice() : null),
    setGradient: (g) => { dom.gradient.value = g; dom.gradient.dispatchEvent(new Event('input')); },
    pickRay: (ray) => pickRay(app, ray),
    json: () => {
      core.composeView(state.switches, session.layersShown(), app.plotSize[0], app.plotSize[1]);
      return core.jsonWithFacts(session.layersShown());
    },
  };
}

async function main() {
  // The core compiles away from this thread; meanwhile the letters of the
  // plot's texts are made ready, which the first picture would wait for.
  const loading = Diathlasi();
  textMask('T = 0123456789 γωνία angle', DEFAULT_FONT_POINTS * 96 / 72, window.devicePixelRatio || 1, [0, 0, 0], 0, 0);
  const core = makeCore(await loading);
  const limits = JSON.parse(core.limitsJson());
  const address = readAddress(location.search, core.oneLine, limits);
  const state = {
    lang: address.lang, start: { gradient: address.gradient, zoom: address.zoom }, events: [],
    zoom: address.zoom, switches: address.switches, layers: address.layers, thickness: address.thickness,
    replay: null, palette: address.palette,
  };
  core.setLanguage(state.lang);
  core.setPalette(state.palette);
  // A mystery's gradient comes from its code, and stays hidden.
  if (address.mystery !== null) {
    const g = core.mysteryGradient(address.mystery);
    if (g === -1000) address.errors.push(['badMystery', core.oneLine(address.mystery)]);
    else {
      state.start.gradient = g;
      state.mystery = address.mystery;
    }
  }
  state.survey = address.survey;
  const s = address.survey;
  core.setSurvey(s.count, s.positions, s.noise, s.seed);
  core.setFitV0(s.fitV0 ? 1 : 0);
  const session = makeSession(core, state, limits);
  const messages = startLesson(core, session, state, address);
  if (address.json) {
    showJson(core, session, state, address.size);
    window.diathlasiReady = true;
    return;
  }
  const app = {
    core, session, state, address, T: TEXTS[state.lang], dom: pageElements(),
    rasters: { plot: null, times: null, legend: null, record: null }, plotSize: [0, 0], plotMap: [0, 0, 1, 1], pending: 0,
    recordSize: null, mysteryLink: null,
  };
  // The bars run over the lesson's limits.
  [app.dom.gradient.min, app.dom.gradient.max] = limits.gradient;
  [app.dom.zoom.min, app.dom.zoom.max] = limits.zoom;
  wireControls(app);
  showTexts(app);
  wirePage(app, messages);
  // Settings in the address open the lesson at once: a link sent to a class
  // shows its picture, not the introduction.
  if (address.any) openLesson(app, messages);
  else {
    app.dom.$('intro').hidden = false;
    app.dom.$('intro-message').textContent = addressMessages(app.T, address).join(' ');
    app.dom.$('continue').focus();
  }
  exposeForTests(app);
  window.diathlasiReady = true;
}

// A page that cannot start says so in its language, with a way to try
// again; what went wrong is for the browser's console, not for the class.
function showFailure(error) {
  console.error(error);
  let lang = SOURCE_LANGUAGE;
  try {
    const asked = new URLSearchParams(location.search).get('lang');
    if (LANGUAGES.includes(asked)) lang = asked;
  } catch (e) { /* the texts' own */ }
  const T = TEXTS[lang];
  const box = document.createElement('main');
  box.id = 'failure';
  const text = document.createElement('p');
  text.textContent = T.startFailed + ' ';
  const again = document.createElement('a');
  again.href = location.pathname;
  again.textContent = T.reload;
  again.addEventListener('click', (ev) => {
    ev.preventDefault();
    location.reload();
  });
  text.append(again);
  box.append(text);
  document.documentElement.lang = lang;
  document.body.replaceChildren(box);
  window.diathlasiFailed = true;
}

main().catch(showFailure);
