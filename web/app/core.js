// The core, compiled to WebAssembly, through its C functions.

// The operations' layout in the core's buffer: a row of numbers each.
export const OP_STRIDE = 15;
export const OP = { Point: 0, Line: 1, Box: 2, Text: 3 };
// The layer of the labels and the step of what belongs to no step: the
// corner label and the box that erases it.
export const LAYER_LABELS = 3;
export const NO_STEP = 255;

import { textWidth, textHeight } from './draw.js';
import { PRIMITIVE_STRIDE } from './canvas_backend.js';
import { LESSON_TEXTS } from './texts.js';

// The refraction survey and the mystery medium.
function surveyBindings(c) {
  return {
    setSurvey: c('lesson_set_survey', null, ['number', 'string', 'number', 'number']),
    surveyJson: c('survey_json', 'string', []),
    surveyFitText: c('survey_fit_text', 'string', []),
    mysteryGradient: c('mystery_gradient', 'number', ['string']),
    mysteryCode: c('mystery_code_of', 'string', ['number', 'number']),
    surveyReveal: c('survey_reveal', null, ['number']),
    setMysteryHidden: c('set_mystery_hidden', null, ['number']),
    setFitV0: c('survey_set_fit_v0', null, ['number']),
    surveyPress: c('survey_press', 'number', ['number', 'number', 'number', 'number', 'number']),
    surveyDragPick: c('survey_drag_pick', null, ['number', 'number', 'number', 'number']),
    surveyReadPicks: c('survey_read_picks', null, []),
    surveyRecordPoint: c('survey_record_point', 'number', ['number', 'number', 'number', 'number']),
    surveyClearPicks: c('survey_clear_picks', null, []),
  };
}

// The ray picked out and its label's words, and the colours the page paints in.
function rayBindings(c) {
  return {
    setHighlighted: c('lesson_set_highlighted_ray', null, ['number']),
    highlighted: c('lesson_highlighted_ray', 'number', []),
    rayAt: c('lesson_ray_at', 'number', ['number', 'number', 'number', 'number', 'number']),
    angleText: c('given_angle', 'string', ['number']),
    setPalette: c('set_palette', 'number', ['string']),
  };
}

export function makeCore(M) {
  // The core measures the page's letters while it plans a picture.
  M.pageTextWidth = textWidth;
  M.pageTextHeight = textHeight;
  const c = (name, ret, args) => M.cwrap(name, ret, args);
  const core = {
    setText: c('lesson_set_text', 'number', ['string', 'string']),
    useTexts: c('lesson_use_texts', null, []),
    lessonText: c('lesson_text', 'string', ['string']),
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
    noteGradientChange: c('lesson_note_gradient_change', 'number', ['number', 'number']),
    setGradientDragging: c('lesson_set_gradient_dragging', null, ['number']),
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
    composeBeside: c('compose_beside', null, ['number', 'number', 'number', 'number']),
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
    oneLine: c('one_line_text', 'string', ['string']),
    limitsJson: c('lesson_limits_json', 'string', []),
    planPrimitives: c('plan_picture_primitives', 'number', ['number', 'number', 'number', 'number']),
    plannedPrimitives: c('planned_primitives', 'number', []),
    plannedTexts: c('planned_texts', 'string', []),
    ...surveyBindings(c),
    ...rayBindings(c),
  };
  // What the picture of a slot becomes on width x height CSS pixels at
  // `ratio` device pixels each: the primitives the canvas draws.
  core.plan = (slot, width, height, ratio) => {
    const n = core.planPrimitives(slot, width, height, ratio);
    const p = core.plannedPrimitives() / 8;
    const prims = M.HEAPF64.slice(p, p + n * PRIMITIVE_STRIDE);
    return { n, prims, texts: core.plannedTexts().split('\x1f') };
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
  // Where the picture's units land on width x height CSS pixels: left, top
  // and pixels per unit across and down.
  core.mappingOf = (slot, width, height) => {
    const m = core.mapping(slot, width, height) / 8;
    return Array.from(M.HEAPF64.subarray(m, m + 4));
  };
  // Where the record section shows time t on a geophone's trace, in CSS pixels.
  core.recordPoint = (geophone, t, width, height) => {
    const p = core.surveyRecordPoint(geophone, t, width, height) / 8;
    return Array.from(M.HEAPF64.subarray(p, p + 2));
  };
  addLanguageAndFrames(core, M);
  return core;
}

function addLanguageAndFrames(core, M) {
  // The lesson's words in a language, from the program's catalogue.
  core.setLanguage = (lang) => {
    for (const [name, words] of Object.entries(LESSON_TEXTS[lang]))
      if (!core.setText(name, words)) throw new Error('the core has no text ' + name);
    core.useTexts();
  };
  core.frames = () => {
    const n = core.frameCount();
    const p = core.frameSteps() / 4;
    return Array.from(M.HEAP32.subarray(p, p + n));
  };
}
