// The controls: what each does to the state, then `render`.

import { SWITCHES, PREVIOUS_BIT, writeMysteryAddress } from './address.js';
import { FONT_FAMILY } from './draw.js';
import { fill, nextLanguage } from './texts.js';
import { render, renderSide, drawPlot, drawLegend, showTexts } from './view.js';

export function stopReplay(app) {
  const { state, dom, T } = app;
  if (!state.replay) return;
  clearInterval(state.replay.timer);
  state.replay = null;
  dom.$('replay').textContent = T.replay;
  dom.$('replay').setAttribute('aria-pressed', 'false');
}

// A typed (or aimed) angle; the message for a reply that is not an angle.
export function newAngle(app, text) {
  stopReplay(app);
  const message = app.session.apply({ angle: text });
  app.dom.$('angle-message').textContent = message;
  app.dom.angle.setAttribute('aria-invalid', message ? 'true' : 'false');
  if (!message) render(app);
  return message;
}

// The ray of a row of the table, or of a click near it on the plot, drawn
// heavier (null: none); what is drawn is the core's to say.
export function pickRay(app, ray) {
  app.core.setHighlighted(ray === null || ray === undefined ? -1 : ray);
  render(app);
}

// How near a click must come to a ray to pick it, in pixels, as in the window.
const PICK_PIXELS = 8;

// The table's rows pick their rays, by the pointer or by the arrow keys.
function wirePicking(app) {
  const { core, dom } = app;
  const table = dom.$('facts');
  table.addEventListener('click', (ev) => {
    const row = ev.target.closest('tbody tr');
    if (row) pickRay(app, row.sectionRowIndex);
  });
  table.addEventListener('keydown', (ev) => {
    const rows = table.tBodies[0].rows.length;
    if (!rows) return;
    const now = core.highlighted();
    let next = null;
    if (ev.key === 'ArrowDown') next = now < 0 ? 0 : Math.min(rows - 1, now + 1);
    else if (ev.key === 'ArrowUp') next = now < 0 ? rows - 1 : Math.max(0, now - 1);
    else if (ev.key === 'Home') next = 0;
    else if (ev.key === 'End') next = rows - 1;
    else if (ev.key === 'Escape' && now >= 0) next = -1;
    if (next === null) return;
    ev.preventDefault();
    pickRay(app, next < 0 ? null : next);
  });
  // The page's colours: the lesson's own or the contrast palette, as the
  // window's plot is painted.
  const contrast = dom.$('show-contrast');
  contrast.checked = app.state.palette === 'contrast';
  contrast.addEventListener('change', () => {
    app.state.palette = contrast.checked ? 'contrast' : 'lesson';
    core.setPalette(app.state.palette);
    render(app);
    drawLegend(app);
  });
}

// Sliders act while dragged; a burst of input events draws once a frame.
function wireSliders(app) {
  const { core, state, session, dom } = app;
  let gradientWanted = null, gradientAt = 0, zoomWanted = null, frameAsked = false, dragEnded = false;
  function settle() {
    frameAsked = false;
    if (gradientWanted !== null) {
      // What was drawn stays faint under the new picture until the next
      // change; a drag, or steps in quick succession, are one change. The
      // lesson keeps that rule, as in the window.
      if (gradientWanted !== state.start.gradient) core.noteGradientChange(gradientWanted, gradientAt);
      state.start = { gradient: gradientWanted, zoom: state.zoom };
      state.events = [];
      session.run();
      gradientWanted = null;
    }
    if (dragEnded) {
      dragEnded = false;
      core.setGradientDragging(0);
    }
    if (zoomWanted !== null) {
      if (zoomWanted !== state.zoom) {
        session.apply({ zoom: zoomWanted });
        // The slider keeps its place: so many layers across the view at any zoom.
        if (state.layers) state.thickness = session.thicknessAt(Number(dom.thickness.value), ...app.plotSize);
      }
      zoomWanted = null;
    }
    render(app);
  }
  function askFrame() {
    if (!frameAsked) {
      frameAsked = true;
      requestAnimationFrame(settle);
    }
  }
  let dragging = false;
  dom.gradient.addEventListener('pointerdown', () => {
    dragging = true;
    dragEnded = false;
    core.setGradientDragging(1);
  });
  // The drag ends with the picture its last move asked for.
  for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
    dom.gradient.addEventListener(end, () => {
      if (!dragging) return;
      dragging = false;
      if (frameAsked) dragEnded = true;
      else core.setGradientDragging(0);
    });
  }
  dom.gradient.addEventListener('input', (event) => {
    stopReplay(app);
    gradientWanted = Number(dom.gradient.value);
    // When the change was made, not when the frame draws it: the page's
    // clock in seconds.
    gradientAt = event.timeStamp / 1000;
    askFrame();
  });
  dom.zoom.addEventListener('input', () => {
    stopReplay(app);
    zoomWanted = Number(dom.zoom.value);
    askFrame();
  });
}

// Aiming: a drag from anywhere on the plot; the ray leaves the source
// toward the point where the drag ends, at the angle a student would type.
function angleAt(app, ev) {
  const { core, dom } = app;
  const r = dom.plot.getBoundingClientRect();
  const [w, h] = app.plotSize;
  core.composeView(0, 0, w, h);
  const [left, top, sx, sy] = core.picture(0, w, h).map;
  const x = left + (ev.clientX - r.left) / sx, y = top + (ev.clientY - r.top) / sy;
  const dx = x - core.sourceX(), dy = y - core.sourceY();
  if (dx === 0 && dy === 0) return null;
  let text = (Math.atan2(dy, dx) * 180 / Math.PI).toFixed(1);
  if (/^-0\.0$/.test(text)) text = '0.0';
  return { text: text.replace(/\.0$/, ''), x, y, map: [left, top, sx, sy] };
}

function drawAim(app, a) {
  const { core, dom } = app;
  const [w, h] = app.plotSize;
  const d = window.devicePixelRatio || 1;
  const aim = dom.aim;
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

function showReadout(app, x, y) {
  const { core, T } = app;
  const f = (v) => core.format(v, '0.0');
  const level = core.surfaceLevel();
  let text;
  if (y > level) text = fill(T.above, f(x));
  else {
    const speed = core.waveSpeed(y);
    text = speed <= 0 ? fill(T.noSpeed, f(x), f(level - y)) : fill(T.inside, f(x), f(level - y), f(speed));
  }
  app.dom.$('readout').textContent = text;
}

// How far a press must move before it aims, as the window's (the desktop's
// start of a drag, along the axes): a click or a tap launches nothing.
const DRAG_DISTANCE = 10;

function wireAim(app) {
  const { dom } = app;
  const plot = dom.plot;
  // The pointer that aims, where it went down and whether it has moved
  // far enough to aim; a right button or Escape calls it off.
  let aiming = null;
  let swallowMenu = false;
  const moved = (ev) => aiming.moved ||
    (aiming.moved = Math.abs(ev.clientX - aiming.x) + Math.abs(ev.clientY - aiming.y) >= DRAG_DISTANCE);
  const cancel = () => {
    aiming = null;
    drawAim(app, null);
  };
  plot.addEventListener('pointerdown', (ev) => {
    if (aiming && ev.button === 2) {
      cancel();
      swallowMenu = true;
      return;
    }
    if (ev.button !== 0 || aiming) return;
    plot.setPointerCapture(ev.pointerId);
    aiming = { id: ev.pointerId, x: ev.clientX, y: ev.clientY, moved: false };
    // A touch may still turn out to be a scroll: only a mouse or a pen
    // keeps the page from its own use of the press.
    if (ev.pointerType !== 'touch') ev.preventDefault();
  });
  plot.addEventListener('pointermove', (ev) => {
    const a = angleAt(app, ev);
    if (a) showReadout(app, a.x, a.y);
    if (!aiming || aiming.id !== ev.pointerId) return;
    // The right button pressed during a drag of the left comes as a move.
    if (ev.buttons & 2) {
      cancel();
      swallowMenu = true;
    } else if (moved(ev)) {
      drawAim(app, a);
    }
  });
  plot.addEventListener('pointerleave', () => { dom.$('readout').textContent = ''; });
  plot.addEventListener('contextmenu', (ev) => {
    if (aiming || swallowMenu) ev.preventDefault();
    swallowMenu = false;
  });
  window.addEventListener('keydown', (ev) => {
    if (aiming && ev.key === 'Escape') {
      cancel();
      ev.preventDefault();
    }
  });
  plot.addEventListener('pointerup', (ev) => {
    if (!aiming || aiming.id !== ev.pointerId) return;
    const launch = moved(ev);
    cancel();
    const a = angleAt(app, ev);
    if (launch && a) {
      dom.angle.value = a.text;
      newAngle(app, a.text);
    } else if (!launch && !app.state.mystery) {
      // A click: the ray on or near it is picked, or none away from every ray.
      const r = plot.getBoundingClientRect();
      const [w, h] = app.plotSize;
      const ray = app.core.rayAt(ev.clientX - r.left, ev.clientY - r.top, w, h, PICK_PIXELS);
      pickRay(app, ray < 0 ? null : ray);
    }
  });
  plot.addEventListener('pointercancel', (ev) => {
    if (aiming && aiming.id === ev.pointerId) cancel();
  });
}

// The overlays' switches, and the thin layers with a slider for their
// thickness that runs from a few layers across the view to layers a pixel
// thick.
function wireOverlays(app) {
  const { state, session, dom } = app;
  for (const [, id, bit] of SWITCHES.concat([[null, 'show-previous', PREVIOUS_BIT]])) {
    const box = dom.$(id);
    box.checked = (state.switches & bit) !== 0;
    box.addEventListener('change', () => {
      state.switches = box.checked ? state.switches | bit : state.switches & ~bit;
      stopReplay(app);
      render(app);
    });
  }
  [dom.thickness.max, dom.thickness.value] = session.limits.thickness_slider;
  dom.layersBox.addEventListener('change', () => {
    state.layers = dom.layersBox.checked;
    stopReplay(app);
    render(app);
  });
  dom.thickness.addEventListener('input', () => {
    stopReplay(app);
    state.thickness = session.thicknessAt(Number(dom.thickness.value), ...app.plotSize);
    render(app);
  });
}

function startReplay(app) {
  const { core, state, session, dom, T } = app;
  const [w, h] = app.plotSize;
  core.composeView(state.switches, session.layersShown(), w, h);
  const frames = core.frames();
  if (!frames.length) return;
  state.replay = { frames, index: 0, timer: 0 };
  dom.$('replay').textContent = T.stopReplay;
  dom.$('replay').setAttribute('aria-pressed', 'true');
  drawPlot(app);
  state.replay.timer = setInterval(() => {
    if (!state.replay) return;
    if (state.replay.index + 1 >= state.replay.frames.length) {
      stopReplay(app);
      drawPlot(app);
      return;
    }
    state.replay.index++;
    drawPlot(app);
  }, 100);
}

function savePicture(app) {
  app.dom.plot.toBlob((blob) => {
    if (!blob) return;
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = app.T.fileName;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }, 'image/png');
}

async function copyField(app, field, message) {
  const link = app.dom.$(field);
  let ok = false;
  try {
    await navigator.clipboard.writeText(link.value);
    ok = true;
  } catch (e) {
    link.select();
    try { ok = document.execCommand('copy'); } catch (e2) { ok = false; }
  }
  app.dom.$(message).textContent = ok ? app.T.copied : app.T.copyFailed;
}

function wireButtons(app) {
  const { state, dom } = app;
  dom.$('replay').addEventListener('click', () => {
    if (state.replay) {
      stopReplay(app);
      drawPlot(app);
    } else {
      startReplay(app);
    }
  });
  dom.$('save').addEventListener('click', () => savePicture(app));
  dom.$('copy-link').addEventListener('click', () => copyField(app, 'link', 'link-message'));
  dom.$('language').addEventListener('click', (ev) => {
    ev.preventDefault();
    state.lang = nextLanguage(state.lang);
    app.core.setLanguage(state.lang);
    // The words drawn in the picture change too: the lesson is run again
    // through the same history.
    app.session.rerun();
    showTexts(app);
    drawLegend(app);
    if (!dom.$('lesson').hidden) render(app);
  });
  dom.$('angle-form').addEventListener('submit', (ev) => {
    ev.preventDefault();
    newAngle(app, dom.angle.value);
  });
}

// How long a finger rests on the record section to remove a pick, as a
// right click does; how far it may stray meanwhile, in CSS pixels.
const LONG_PRESS_MS = 600;
const TOUCH_SLOP = 8;

// Picking on the record section: a press on a trace puts its pick where the
// press is, a drag moves it, the right button on a pick removes it. Which
// trace and pick a press takes hold of, and the time it means, are the
// core's (the window's own rule); the page only passes the pointer on. A
// finger picks when it lifts or starts to drag, and removes when held still.
function wireRecord(app) {
  const { core, dom } = app;
  const canvas = dom.$('record');
  let held = null;
  let swallowMenu = false;
  // The pointer on the record as drawn: the canvas may be shown narrower.
  const at = (ev) => {
    const r = canvas.getBoundingClientRect();
    const [w, h] = app.recordSize;
    return [(ev.clientX - r.left) * w / (r.width || w), (ev.clientY - r.top) * h / (r.height || h)];
  };
  const press = (x, y, button) => {
    const [w, h] = app.recordSize;
    const g = core.surveyPress(x, y, button, w, h);
    if (g !== -1) renderSide(app);
    return g;
  };
  const drag = (ev) => {
    const [w, h] = app.recordSize;
    core.surveyDragPick(held.geophone, at(ev)[1], w, h);
    renderSide(app);
  };
  const release = () => {
    if (held && held.timer) clearTimeout(held.timer);
    held = null;
  };
  canvas.addEventListener('pointerdown', (ev) => {
    if (held || !app.recordSize) return;
    const [x, y] = at(ev);
    if (ev.pointerType === 'touch') {
      held = { id: ev.pointerId, touch: true, x, y, geophone: -1, done: false };
      held.timer = setTimeout(() => {
        if (!held || held.geophone !== -1) return;
        held.done = true;
        press(held.x, held.y, 2);
      }, LONG_PRESS_MS);
      canvas.setPointerCapture(ev.pointerId);
      return;
    }
    if (ev.button === 2) {
      if (press(x, y, 2) === -2) swallowMenu = true;
      return;
    }
    if (ev.button !== 0) return;
    const g = press(x, y, 0);
    if (g >= 0) {
      held = { id: ev.pointerId, geophone: g };
      canvas.setPointerCapture(ev.pointerId);
      ev.preventDefault();
    }
  });
  canvas.addEventListener('pointermove', (ev) => {
    if (!held || held.id !== ev.pointerId || held.done) return;
    if (held.touch && held.geophone === -1) {
      const [x, y] = at(ev);
      if (Math.abs(x - held.x) + Math.abs(y - held.y) < TOUCH_SLOP) return;
      clearTimeout(held.timer);
      held.geophone = press(held.x, held.y, 0);
      if (held.geophone < 0) {
        held.done = true;
        return;
      }
    }
    if (held.geophone >= 0) drag(ev);
  });
  canvas.addEventListener('pointerup', (ev) => {
    if (!held || held.id !== ev.pointerId) return;
    if (held.touch && held.geophone === -1 && !held.done) press(held.x, held.y, 0);
    release();
  });
  canvas.addEventListener('pointercancel', (ev) => {
    if (held && held.id === ev.pointerId) release();
  });
  // The menu of a removal, and of a finger held still, is left out.
  canvas.addEventListener('contextmenu', (ev) => {
    if (swallowMenu || held) ev.preventDefault();
    swallowMenu = false;
  });
}

// A mystery link: the lesson's gradient in a code a student does not read
// at a glance, a fresh one each time.
function makeMysteryLink(app) {
  const { core, state, dom } = app;
  const code = core.mysteryCode(state.start.gradient, Math.floor(Math.random() * 0x10000));
  const base = location.href.split(/[?#]/)[0];
  app.mysteryLink = { gradient: state.start.gradient };
  dom.$('mystery-link').value = base + '?' + writeMysteryAddress(state, code);
  dom.$('mystery-row').hidden = false;
  dom.$('mystery-message').textContent = '';
  dom.$('mystery-link').select();
}

function wireSurvey(app) {
  const { core, state, dom } = app;
  wireRecord(app);
  dom.$('show-survey').addEventListener('change', () => {
    const s = state.survey;
    s.count = dom.$('show-survey').checked ? app.session.limits.default_geophones : 0;
    s.positions = '';
    core.setSurvey(s.count, s.positions, s.noise, s.seed);
    core.setFitV0(s.fitV0 ? 1 : 0);
    stopReplay(app);
    render(app);
  });
  dom.$('auto-pick').addEventListener('click', () => {
    core.surveyReadPicks();
    renderSide(app);
  });
  dom.$('clear-picks').addEventListener('click', () => {
    core.surveyClearPicks();
    renderSide(app);
  });
  dom.$('fit-v0').addEventListener('change', () => {
    state.survey.fitV0 = dom.$('fit-v0').checked;
    core.setFitV0(state.survey.fitV0 ? 1 : 0);
    renderSide(app);
  });
  dom.$('make-mystery').addEventListener('click', () => makeMysteryLink(app));
  dom.$('copy-mystery').addEventListener('click', () => copyField(app, 'mystery-link', 'mystery-message'));
}

export function wireControls(app) {
  wireSliders(app);
  wirePicking(app);
  wireAim(app);
  wireOverlays(app);
  wireButtons(app);
  wireSurvey(app);
}
