// The page in a real browser (Debian's Chromium, headless): its pictures are
// the desktop program's, operation for operation and nearly pixel for pixel;
// aiming by drag is typing the same angle; a bad reply changes nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { desktopExport as exportWith, query, untunedLessons } from './lessons.mjs';

const PAGE = process.env.DIATHLASI_PAGE;
const DESKTOP = process.env.DIATHLASI_DESKTOP;
assert.ok(PAGE && DESKTOP, 'run through web/tests/run.sh: the page and the desktop program');

const work = mkdtempSync(join(tmpdir(), 'diathlasi-page-'));
const desktopExport = (file, lesson) => exportWith(DESKTOP, file, lesson);
let browser;

before(async () => {
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: join(work, 'profile'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--force-color-profile=srgb', '--font-render-hinting=none'],
  });
});

after(async () => {
  if (browser) await browser.close();
  rmSync(work, { recursive: true, force: true });
});

// Opens the page from its file, as a teacher's USB stick would.
async function open(query, viewport = { width: 1400, height: 1000, deviceScaleFactor: 1 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const requests = [];
  page.on('request', (r) => { if (!r.url().startsWith('file:') && !r.url().startsWith('data:') && !r.url().startsWith('blob:')) requests.push(r.url()); });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto('file://' + PAGE + query);
  await page.waitForFunction('window.diathlasiReady === true', { timeout: 20000 });
  page.diathlasiRequests = requests;
  page.diathlasiErrors = errors;
  return page;
}

async function pageJson(query) {
  const page = await open(query);
  const text = await page.$eval('#json', (el) => el.textContent);
  assert.deepEqual(page.diathlasiErrors, []);
  assert.deepEqual(page.diathlasiRequests, [], 'the page fetches nothing');
  await page.close();
  return text;
}

// The handout's key (the layer "legend", last in the picture) taken out:
// the page shows it beside the plot.
function withoutKey(json) {
  const lines = json.split('\n').filter((l) => !l.includes('"layer": "legend"'));
  const end = lines.indexOf('],');
  if (end > 0) lines[end - 1] = lines[end - 1].replace(/,$/, '');
  return lines.join('\n');
}

// Gradients across the bar (negative, zero, the rounding of 0.1), zooms
// from the nearest to the farthest, rays up and down, a rezoom, English;
// then the overlays: thin layers of several thicknesses, exact fronts, the
// faint lesson of another coefficient, the scales.
const LESSONS = [
  { gradient: 25, zoom: 20 },
  { gradient: 10, zoom: 20, angles: ['45', '-15'] },
  { gradient: -10, zoom: 1, angles: ['60'] },
  { gradient: 0, zoom: 20, angles: ['30', '-90'] },
  { gradient: 30, zoom: 100, angles: ['-89.5', '2,5E1'] },
  { gradient: 25, zoom: 9, angles: ['45'], rezoom: 40 },
  { gradient: -3, zoom: 55, angles: ['170', '−30'] },
  { gradient: 18, zoom: 20, angles: ['0'], lang: 'en' },
  { gradient: 25, zoom: 20, angles: ['45'], layers: '2', exact: true, previous: 10, axes: true },
  { gradient: -10, zoom: 7, angles: ['-60'], layers: '0.35', exact: true },
  { gradient: 10, zoom: 100, layers: '0.05', axes: true, size: '800x600' },
  { gradient: 0, zoom: 20, angles: ['10'], lang: 'en', axes: true, previous: 30 },
  { gradient: 18, zoom: 12, angles: ['30', '-5'], rezoom: 40, layers: '12.5', previous: -5 },
];

// The overlays' layers a lesson of the table must show: a test that cannot
// pass without them.
function overlayLayers({ layers, exact, previous, axes }) {
  return { layers: layers !== undefined, layered_rays: layers !== undefined, exact_fronts: !!exact,
    previous: previous !== undefined, axes: !!axes };
}

test('the page writes the same JSON as the desktop program for the same settings and overlays', async () => {
  for (const [n, lesson] of LESSONS.entries()) {
    const file = join(work, `desktop-${n}.json`);
    desktopExport(file, lesson);
    // The whole text: every operation, then the rays' exact figures (with
    // their exits through the layers while those are shown).
    const desktop = withoutKey(readFileSync(file, 'utf8'));
    const page = await pageJson(query(lesson, '&show=json'));
    assert.ok(desktop.length > 1000 && desktop.includes('"ray_facts": ['));
    assert.equal(page, desktop, `lesson ${JSON.stringify(lesson)}`);
    const parsed = JSON.parse(page);
    const shown = new Set(parsed.operations.map((o) => o.layer));
    for (const [layer, wanted] of Object.entries(overlayLayers(lesson)))
      assert.equal(shown.has(layer), wanted, `${layer} in ${JSON.stringify(lesson)}`);
    assert.equal(parsed.ray_facts.every((f) => 'layered_exit_x' in f), lesson.layers !== undefined);
  }
});

// The figures beside the lesson (the rays' exits, travel times and
// parameters, the exact fronts, the rest of a steep ray's arc, the rays
// through the layers) come out of sines, logarithms and square roots: both
// builds work them out with the core's own functions, so they agree to the
// last digit on settings nobody chose.
test('the page writes the desktop program\'s JSON byte for byte for settings drawn at random', async () => {
  const lessons = untunedLessons(36, 18);
  const count = (f) => lessons.filter(f).length;
  assert.ok(count((l) => l.angles.some((a) => Math.abs(Number(a)) > 90)) >= 10, 'leftward rays');
  assert.ok(count((l) => l.gradient < 0) >= 5 && count((l) => l.layers) >= 10 && count((l) => l.exact) >= 10 &&
    count((l) => l.previous !== undefined) >= 10, 'negative gradients and every overlay');
  const differ = [];
  for (const [n, lesson] of lessons.entries()) {
    const file = join(work, `untuned-${n}.json`);
    desktopExport(file, lesson);
    const desktop = withoutKey(readFileSync(file, 'utf8'));
    const page = await pageJson(query(lesson, '&show=json'));
    assert.ok(desktop.includes('"ray_facts": ['));
    if (page !== desktop) differ.push(JSON.stringify(lesson));
  }
  assert.deepEqual(differ, [], `${differ.length} of ${lessons.length} differ`);
});

// A survey on the page is the desktop's: its geophones on the plot and its
// "survey" member (arrivals, automatic picks from seeded noise, the fit), the
// same text; a count or places, with and without noise, in English too, and
// a falling speed whose shadow leaves geophones without an arrival.
const SURVEYS = [
  { gradient: 25, zoom: 20, geophones: '12' },
  { gradient: -10, zoom: 7, geophones: '-80,-50,0,40,120,300', noise: '0.05', seed: 3 },
  { gradient: 10, zoom: 20, angles: ['45'], geophones: '24', noise: '0.1', seed: 7, lang: 'en' },
];

test('the page\'s survey JSON equals the desktop\'s', async () => {
  for (const [n, lesson] of SURVEYS.entries()) {
    const file = join(work, `survey-${n}.json`);
    desktopExport(file, lesson);
    const desktop = readFileSync(file, 'utf8');
    const page = await pageJson(query(lesson, '&show=json'));
    assert.ok(desktop.includes('"survey": {'), 'the desktop writes the survey');
    assert.equal(page, desktop, `survey ${JSON.stringify(lesson)}`);
    const parsed = JSON.parse(page);
    assert.ok(parsed.operations.some((o) => o.layer === 'geophones'));
    assert.equal(parsed.survey.geophones.length, parsed.survey.picks.length);
  }
});

test('a mystery link hides its gradient and brings it back on «Αποκάλυψη»', async () => {
  const probe = await open('?gradient=25');
  const code = await probe.evaluate(() => window.diathlasi.core.mysteryCode(15, 4660));
  await probe.close();
  assert.ok(!/gradient|=15\b|0\.15/.test(code));
  const page = await open(`?mystery=${code}&geophones=16`);
  assert.equal(await page.$eval('#gradient-setting', (el) => el.hidden), true);
  assert.equal(await page.$eval('#survey', (el) => el.hidden), false);
  // The link it gives on carries the code, not the gradient.
  await page.waitForFunction(() => document.getElementById('link').value.includes('mystery='));
  const link = await page.$eval('#link', (el) => el.value);
  assert.ok(!link.includes('gradient='), link);
  assert.equal(await page.evaluate(() => window.diathlasi.core.gradientValue()), Math.fround(0.15));
  await page.click('#reveal');
  assert.equal(await page.$eval('#gradient-setting', (el) => el.hidden), false);
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
});

// The survey as the page shows it: the picks, the JSON's member.
async function surveyNow(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return page.evaluate(() => JSON.parse('{' + window.diathlasi.core.surveyJson() + '}').survey);
}

// Where the record section shows time t on a geophone's trace, on the screen.
async function recordPixel(page, geophone, t) {
  return page.evaluate((g, time) => {
    const [w, h] = window.diathlasi.recordSize();
    const [px, py] = window.diathlasi.core.recordPoint(g, time, w, h);
    const r = document.getElementById('record').getBoundingClientRect();
    return { x: r.left + px * r.width / w, y: r.top + py * r.height / h };
  }, geophone, t);
}

// What a time a pixel of the record spans, for the tolerance of a pick.
async function rowTime(page) {
  return page.evaluate(() => {
    const [w, h] = window.diathlasi.recordSize();
    const core = window.diathlasi.core;
    return Math.abs(core.recordPoint(0, 1, w, h)[1] - core.recordPoint(0, 0, w, h)[1]) ** -1;
  });
}

test('on the page a click picks a first arrival, a drag moves it, the right button removes it', async () => {
  const page = await open('?gradient=25&geophones=12');
  await page.waitForFunction(() => window.diathlasi.recordSize() !== null);
  await page.$eval('#record', (el) => el.scrollIntoView());
  const auto = await surveyNow(page);
  assert.ok(auto.picks.every((p) => p !== null), 'the automatic picks until the class makes its own');
  const row = await rowTime(page);
  const t = auto.arrivals[5];
  let at = await recordPixel(page, 5, t + 0.5);
  await page.mouse.click(at.x, at.y);
  let s = await surveyNow(page);
  assert.ok(Math.abs(s.picks[5] - (t + 0.5)) <= 1.5 * row, `${s.picks[5]} near ${t + 0.5}`);
  assert.deepEqual(s.picks.filter((p, g) => g !== 5), auto.picks.filter((p, g) => g !== 5));
  // Dragged later, as far as the record goes: the travel-time curve's axis reaches it.
  const end = await page.evaluate(() => window.diathlasi.recordSize()[1] - 12);
  const box = await page.$eval('#record', (el) => { const r = el.getBoundingClientRect(); return { top: r.top }; });
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  await page.mouse.move(at.x, box.top + end, { steps: 4 });
  await page.mouse.up();
  s = await surveyNow(page);
  assert.ok(s.picks[5] > 1.1 * Math.max(...s.arrivals.filter((a) => a !== null)), `a late pick ${s.picks[5]}`);
  const times = await page.evaluate(() => JSON.parse(window.diathlasi.core.json(2)));
  const top = times.operations.find((o) => o.op === 'line' && o.layer === 'travel_times' && o.x1 === o.x2 &&
    o.y1 === 0 && o.y2 > 0).y2;
  assert.ok(top >= s.picks[5], `the time axis ends at ${top}, the pick is at ${s.picks[5]}`);
  // Removed with the right button on it; the browser's menu stays away.
  at = await recordPixel(page, 5, s.picks[5]);
  await page.mouse.click(at.x, at.y, { button: 'right' });
  s = await surveyNow(page);
  assert.equal(s.picks[5], null);
  // All taken away, then read again.
  await page.click('#clear-picks');
  s = await surveyNow(page);
  assert.ok(s.picks.every((p) => p === null));
  assert.ok('error' in s.fit);
  assert.equal(await page.$eval('#survey-fit', (el) => el.textContent), s.fit.error);
  await page.click('#auto-pick');
  assert.deepEqual((await surveyNow(page)).picks, auto.picks);
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
});

test('on a touch screen a tap picks and a finger held still on a pick removes it', async () => {
  const page = await open('?gradient=10&geophones=8',
    { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.waitForFunction(() => window.diathlasi.recordSize() !== null);
  await page.$eval('#record', (el) => el.scrollIntoView());
  const auto = await surveyNow(page);
  const row = await rowTime(page);
  const t = auto.arrivals[2] + 1;
  let at = await recordPixel(page, 2, t);
  await page.touchscreen.tap(at.x, at.y);
  let s = await surveyNow(page);
  assert.ok(Math.abs(s.picks[2] - t) <= 1.5 * row, `${s.picks[2]} near ${t}`);
  at = await recordPixel(page, 2, s.picks[2]);
  await page.touchscreen.touchStart(at.x, at.y);
  await new Promise((r) => setTimeout(r, 900));
  await page.touchscreen.touchEnd();
  s = await surveyNow(page);
  assert.equal(s.picks[2], null);
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
});

test('the switch «και η ταχύτητα στην επιφάνεια v₀» fits the surface speed and the link carries it', async () => {
  const page = await open('?gradient=25&geophones=12&noise=0.05&fitv0=1');
  await page.waitForFunction(() => document.getElementById('link').value.includes('fitv0=1'));
  assert.equal(await page.$eval('#fit-v0', (el) => el.checked), true);
  let s = await surveyNow(page);
  assert.notEqual(s.fit.v0, 14.5, 'v₀ found, not taken');
  assert.ok(Math.abs(s.fit.v0 - 14.5) < 1);
  assert.match(await page.$eval('#survey-fit', (el) => el.textContent), /v₀/);
  await page.click('#fit-v0');
  await page.waitForFunction(() => !document.getElementById('link').value.includes('fitv0'));
  s = await surveyNow(page);
  assert.equal(s.fit.v0, 14.5);
  assert.doesNotMatch(await page.$eval('#survey-fit', (el) => el.textContent), /v₀/);
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
});

test('«Σύνδεσμος μυστηρίου» gives a link whose gradient is a code, and the link opens it hidden', async () => {
  const page = await open('?gradient=7&zoom=30&angle=30&geophones=16&noise=0.05&seed=9');
  await page.click('#make-mystery');
  const link = await page.$eval('#mystery-link', (el) => el.value);
  assert.equal(await page.$eval('#mystery-row', (el) => el.hidden), false);
  const q = new URLSearchParams(link.split('?')[1]);
  assert.ok(!q.has('gradient') && !q.has('angle'), link);
  assert.equal(q.get('geophones'), '16');
  assert.equal(q.get('noise'), '0.05');
  assert.equal(q.get('seed'), '9');
  assert.equal(q.get('zoom'), '30');
  assert.ok(!/0\.07|gradient/.test(link), link);
  assert.equal(await page.evaluate((c) => window.diathlasi.core.mysteryGradient(c), q.get('mystery')), 7);
  // A second press, a second code of the same gradient.
  await page.click('#make-mystery');
  const again = new URLSearchParams((await page.$eval('#mystery-link', (el) => el.value)).split('?')[1]);
  assert.equal(await page.evaluate((c) => window.diathlasi.core.mysteryGradient(c), again.get('mystery')), 7);
  // The page's own link is as it was.
  assert.match(await page.$eval('#link', (el) => el.value), /gradient=7/);
  // Another gradient: the link made for the one before goes.
  await page.evaluate(() => window.diathlasi.setGradient(12));
  await page.waitForFunction(() => document.getElementById('mystery-row').hidden);
  await page.close();
  const hidden = await open('?' + q.toString());
  assert.equal(await hidden.$eval('#gradient-setting', (el) => el.hidden), true);
  assert.equal(await hidden.evaluate(() => window.diathlasi.core.gradientValue()), Math.fround(0.07));
  assert.equal((await surveyNow(hidden)).geophones.length, 16);
  assert.deepEqual(hidden.diathlasiErrors, []);
  await hidden.close();
});

test('the survey is switched on and off on the page', async () => {
  const page = await open('?gradient=25');
  assert.equal(await page.$eval('#survey', (el) => el.hidden), true);
  await page.click('#show-survey');
  await page.waitForFunction(() => document.getElementById('link').value.includes('geophones=12'));
  assert.equal(await page.$eval('#survey', (el) => el.hidden), false);
  assert.equal((await surveyNow(page)).geophones.length, 12);
  await page.click('#show-survey');
  await page.waitForFunction(() => !document.getElementById('link').value.includes('geophones'));
  assert.equal(await page.$eval('#survey', (el) => el.hidden), true);
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
});

// The plot canvas and the desktop's PNG of the same settings on the same
// number of pixels. Texts are drawn by two different font engines, so a few
// pixels around them differ; everything else is drawn by the same rules.
test('the plot looks like the desktop\'s picture of the same settings', async () => {
  // The last on a plot as narrow as a phone's, where the box that erases a
  // long corner label is narrower than the label.
  for (const [side, lesson] of [[700, { gradient: 25, zoom: 20, angles: ['45'] }], [700, { gradient: -10, zoom: 1 }],
    [700, { gradient: 10, zoom: 60, angles: ['-60', '20'] }], [260, { gradient: 25, zoom: 20, angles: ['-150.25', '5'] }],
    // The contrast palette, through the same colour mapping as the desktop's.
    [700, { gradient: 25, zoom: 20, angles: ['-60', '-45', '-15', '0'], palette: 'contrast' }]]) {
    const file = join(work, 'desktop.png');
    desktopExport(file, { ...lesson, size: `${side}x${side}` });
    const png = readFileSync(file).toString('base64');
    const page = await open(query(lesson), { width: side + 400, height: side + 200, deviceScaleFactor: 1 });
    // The plot at exactly side x side CSS pixels.
    await page.evaluate((s) => {
      const box = document.querySelector('.plot-box');
      box.style.width = s + 'px';
      box.style.height = s + 'px';
      box.style.maxWidth = 'none';
      box.style.maxHeight = 'none';
      window.diathlasi.measure();
      window.diathlasi.drawPlot();
    }, side);
    const result = await page.evaluate(async (data, s) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = s;
      c.height = s;
      const ctx = c.getContext('2d');
      ctx.drawImage(img, 0, 0);
      const theirs = ctx.getImageData(0, 0, s, s).data;
      const plot = document.getElementById('plot');
      const ours = plot.getContext('2d').getImageData(0, 0, s, s).data;
      // The rays' labels, a little larger than their letters: words again.
      const { core } = window.diathlasi;
      const [left, top, sx, sy] = core.mappingOf(0, s, s);
      const labels = JSON.parse(window.diathlasi.json()).operations.filter((op) => op.layer === 'ray_labels')
        .map((op) => {
          const px = op.size * 96 / 72;
          return [(op.x - left) * sx - 3, (op.y - top) * sy - 3, (op.x - left) * sx + px * op.text.length + 3,
            (op.y - top) * sy + 1.5 * px + 3];
        });
      // Outside the corner label and the rays' labels, pixel by pixel; in
      // them, where two font engines place the same words a little apart,
      // by how much ink there is: a short label after a long one must leave
      // no digits behind.
      let differ = 0, inkOurs = 0, inkTheirs = 0;
      const dark = (d, i) => d[i] + d[i + 1] + d[i + 2] < 3 * 100;
      for (let i = 0; i < theirs.length; i += 4) {
        const x = (i / 4) % s, y = Math.floor(i / 4 / s);
        if ((x < 250 && y < 40) || labels.some(([x1, y1, x2, y2]) => x >= x1 && x <= x2 && y >= y1 && y <= y2)) {
          inkOurs += dark(ours, i);
          inkTheirs += dark(theirs, i);
          continue;
        }
        const d = Math.max(Math.abs(theirs[i] - ours[i]), Math.abs(theirs[i + 1] - ours[i + 1]), Math.abs(theirs[i + 2] - ours[i + 2]));
        if (d > 64) differ++;
      }
      return { differ, inkOurs, inkTheirs, total: s * s, width: plot.width, height: plot.height };
    }, png, side);
    await page.close();
    assert.equal(result.width, side);
    assert.equal(result.height, side);
    const fraction = result.differ / result.total;
    console.log(`pixels differing by more than 64 levels, ${JSON.stringify(lesson)}: ${result.differ} of ${result.total} (${(fraction * 100).toFixed(3)} %); ink in the labels ${result.inkOurs} here, ${result.inkTheirs} on the desktop`);
    assert.ok(fraction < 0.008, `${(fraction * 100).toFixed(3)} % of the pixels differ`);
    assert.ok(Math.abs(result.inkOurs - result.inkTheirs) <= 0.25 * result.inkTheirs, 'the labels differ');
  }
});

// The switch «Υψηλή αντίθεση» and palette=contrast: the plot's pixels
// change (the medium and every mark), the key follows, and the link keeps it.
test('the contrast palette repaints the plot and the key, and the link keeps it', async () => {
  const lesson = { gradient: 25, zoom: 20, angles: ['-60', '-45', '-15', '0'] };
  const page = await open(query(lesson));
  const pixels = () => page.evaluate(() => {
    const grab = (id) => Array.from(document.getElementById(id).getContext('2d')
      .getImageData(0, 0, document.getElementById(id).width, document.getElementById(id).height).data);
    return { plot: grab('plot'), legend: grab('legend') };
  });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const own = await pixels();
  assert.equal(await page.$eval('#show-contrast', (el) => el.checked), false);
  await page.click('#show-contrast');
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const contrast = await pixels();
  const changed = (a, b) => {
    let n = 0;
    for (let i = 0; i < a.length; i += 4) n += a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2];
    return n / (a.length / 4);
  };
  assert.ok(changed(own.plot, contrast.plot) > 0.5, 'the medium and the marks take the palette');
  assert.ok(changed(own.legend, contrast.legend) > 0.001, 'the key follows');
  assert.ok((await page.$eval('#link', (el) => el.value)).includes('palette=contrast'));
  // The JSON keeps the lesson's own colours (the labels set for the plot's size).
  const [w, h] = await page.evaluate(() => window.diathlasi.plotSize());
  assert.equal(await page.evaluate(() => window.diathlasi.json()),
    await pageJson(query(lesson, `&show=json&size=${w}x${h}`)));
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
  const again = await open(query(lesson, '&palette=contrast'));
  assert.equal(await again.$eval('#show-contrast', (el) => el.checked), true);
  await again.close();
});

// Five rays labelled with their angles; a row of the table picked draws its
// ray heavier (the core's layer "ray_highlight"), the arrow keys move it, and
// a click on a ray picks its row.
test('the rays carry their angles and a picked row highlights its ray', async () => {
  const lesson = { gradient: 25, zoom: 20, angles: ['-60', '-45', '-15', '0'] };
  const page = await open(query(lesson));
  const layerTexts = (layer) => page.evaluate((name) => {
    const picture = JSON.parse(window.diathlasi.json());
    return picture.operations.filter((op) => op.layer === name && op.text !== undefined).map((op) => op.text);
  }, layer);
  assert.deepEqual(await layerTexts('ray_labels'), ['-30°', '-60°', '-45°', '-15°', '0°']);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.click('#facts tbody tr:nth-child(2)');
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  assert.equal(await page.evaluate(() => window.diathlasi.core.highlighted()), 1);
  assert.deepEqual(await layerTexts('ray_highlight'), ['-60°']);
  assert.equal(await page.$eval('#facts tbody tr:nth-child(2)', (el) => el.className), 'picked');
  await page.focus('#facts');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => window.diathlasi.core.highlighted()), 2);
  // A click on the plot where the ray of -15° runs picks its row.
  const at = await page.evaluate(() => {
    const { core } = window.diathlasi;
    const [w, h] = window.diathlasi.plotSize();
    const [left, top, sx, sy] = core.mappingOf(0, w, h);
    // A tenth of the way from the source along the launch direction.
    const a = -15 * Math.PI / 180, d = 10;
    const x = core.sourceX() + d * Math.cos(a), y = core.sourceY() + d * Math.sin(a);
    const r = document.getElementById('plot').getBoundingClientRect();
    return { x: r.left + (x - left) * sx, y: r.top + (y - top) * sy };
  });
  await page.mouse.click(at.x, at.y);
  assert.equal(await page.evaluate(() => window.diathlasi.core.highlighted()), 3);
  // The table writes the angle as its label does.
  assert.equal(await page.$eval('#facts tbody tr:nth-child(4) td', (el) => el.textContent), '-15');
  // A zoom keeps the ray picked, a new gradient lets go of it.
  await page.evaluate(() => {
    const zoom = document.getElementById('zoom');
    zoom.value = 30;
    zoom.dispatchEvent(new Event('input'));
  });
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  assert.deepEqual(await layerTexts('ray_highlight'), ['-15°']);
  assert.equal(await page.$eval('#facts tbody tr:nth-child(4)', (el) => el.className), 'picked');
  await page.evaluate(() => window.diathlasi.setGradient(10));
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  assert.equal(await page.evaluate(() => window.diathlasi.core.highlighted()), -1);
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
});

async function typeAngle(page, text) {
  await page.click('#angle', { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.type('#angle', text);
  await page.keyboard.press('Enter');
}

test('a drag on the plot launches the ray that typing its angle launches', async () => {
  for (const [lesson, to] of [[{ gradient: 25, zoom: 20 }, [0.8, 0.3]], [{ gradient: 10, zoom: 40 }, [0.1, 0.9]],
    [{ gradient: -5, zoom: 20 }, [0.05, 0.2]]]) {
    const page = await open(query(lesson));
    const box = await (await page.$('#plot')).boundingBox();
    // The source in CSS pixels, from the picture's own scale.
    const json = JSON.parse(await page.evaluate(() => window.diathlasi.json()));
    const s = json.scale;
    const ppu = box.width / (s.right - s.left);
    const src = json.operations.find((o) => o.op === 'point' && o.layer === 'fronts');
    const from = [box.x + 0.5 * box.width, box.y + 0.5 * box.height];
    const end = [box.x + to[0] * box.width, box.y + to[1] * box.height];
    await page.mouse.move(...from);
    await page.mouse.down();
    await page.mouse.move((from[0] + end[0]) / 2, (from[1] + end[1]) / 2, { steps: 4 });
    await page.mouse.move(...end, { steps: 4 });
    await page.mouse.up();
    const typed = await page.$eval('#angle', (el) => el.value);
    const expected = Math.atan2(-((end[1] - box.y) / ppu - (s.top - src.y)), (end[0] - box.x) / ppu - (src.x - s.left)) * 180 / Math.PI;
    // The page writes the angle to a tenth of a degree; the pointer lands on
    // whole pixels.
    assert.ok(Math.abs(Number(typed) - expected) <= 0.2, `dragged ${typed}, expected ${expected}`);
    const dragged = await page.evaluate(() => window.diathlasi.json());
    assert.equal(await page.$eval('#angle-message', (el) => el.textContent), '');
    await page.close();

    const other = await open(query(lesson));
    await typeAngle(other, typed);
    const typedJson = await other.evaluate(() => window.diathlasi.json());
    await other.close();
    assert.equal(dragged, typedJson);
    assert.notEqual(JSON.parse(dragged).operations.length, json.operations.length);
  }
});

test('a bad reply gets the desktop\'s message and changes nothing', async () => {
  const cases = [
    ['el', 'abc', 'Το «abc» δεν είναι γωνία. Δώσε τη γωνία σε μοίρες, με αριθμό, για παράδειγμα -30 ή 45,5.'],
    ['el', '1e400', 'Το «1e400» δεν είναι γωνία. Δώσε τη γωνία σε μοίρες, με αριθμό, για παράδειγμα -30 ή 45,5.'],
    ['el', '  12 μοίρες  ', 'Το «12 μοίρες» δεν είναι γωνία. Δώσε τη γωνία σε μοίρες, με αριθμό, για παράδειγμα -30 ή 45,5.'],
    ['en', '45°', '“45°” is not an angle. Give the angle in degrees, as a number, for example -30 or 45.5.'],
    ['en', 'x'.repeat(60), '“' + 'x'.repeat(40) + '…” is not an angle. Give the angle in degrees, as a number, for example -30 or 45.5.'],
  ];
  for (const [lang, reply, message] of cases) {
    const page = await open(`?gradient=25&zoom=20&angle=45&lang=${lang}`);
    const before = await page.evaluate(() => window.diathlasi.json());
    const link = await page.$eval('#link', (el) => el.value);
    await typeAngle(page, reply);
    assert.equal(await page.$eval('#angle-message', (el) => el.textContent), message);
    assert.equal(await page.$eval('#angle', (el) => el.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.evaluate(() => window.diathlasi.json()), before);
    assert.equal(await page.$eval('#link', (el) => el.value), link);
    // A good reply after it is taken and clears the message.
    await typeAngle(page, '-45,5');
    assert.equal(await page.$eval('#angle-message', (el) => el.textContent), '');
    assert.notEqual(await page.evaluate(() => window.diathlasi.json()), before);
    await page.close();
  }
});

// The JSON of the page's plot as it stands and the link it offers.
async function pictureAndLink(page) {
  const picture = await page.evaluate(() => window.diathlasi.json());
  const size = await page.evaluate(() => window.diathlasi.plotSize());
  const link = await page.$eval('#link', (el) => el.value);
  return { picture, size, link, layers: new Set(JSON.parse(picture).operations.map((o) => o.layer)) };
}

async function reopened({ link, size }) {
  return pageJson(link.slice(link.indexOf('?')) + `&size=${size[0]}x${size[1]}&show=json`);
}

test('the link to copy brings back the same picture', async () => {
  const page = await open('?gradient=12&zoom=20&exact=1');
  await typeAngle(page, '50');
  await page.$eval('#zoom', (el) => { el.value = '35'; el.dispatchEvent(new Event('input')); });
  await page.waitForFunction(() => document.getElementById('link').value.includes('rezoom=35'));
  await typeAngle(page, '-20');
  await page.$eval('#show-axes', (el) => el.click());
  // The key has rows for the overlays shown: two more with the layers.
  const keyHeight = () => page.$eval('#legend', (el) => parseFloat(el.style.height));
  const keyBefore = await keyHeight();
  // The thin layers, two steps of the slider thinner than where they start.
  await page.$eval('#show-layers', (el) => el.click());
  await page.focus('#thickness');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => /axes=1&exact=1&layers=[0-9.]+$/.test(document.getElementById('link').value));
  assert.equal(await keyHeight(), keyBefore + 2 * 22);
  // Its frame whole: the bottom line on the canvas's last row.
  const bottomLine = await page.$eval('#legend', (el) => {
    const d = el.getContext('2d').getImageData(0, el.height - 1, el.width, 1).data;
    let grey = 0;
    for (let i = 0; i < d.length; i += 4) grey += d[i] < 200;
    return grey / el.width;
  });
  assert.ok(bottomLine > 0.9, `the key's bottom line covers ${bottomLine} of its width`);
  const shown = await pictureAndLink(page);
  await page.close();
  assert.match(shown.link, /gradient=12&zoom=20&angle=50&rezoom=35&angle=-20&axes=1&exact=1&layers=[0-9.]+$/);
  for (const layer of ['axes', 'exact_fronts', 'layers', 'layered_rays']) assert.ok(shown.layers.has(layer), layer);
  assert.equal(await reopened(shown), shown.picture);
});

// A drag of the coefficient's bar with the mouse, from its value to `to`.
async function dragGradient(page, to) {
  const box = await (await page.$('#gradient')).boundingBox();
  const from = await page.$eval('#gradient', (el) => Number(el.value));
  // The thumb's centre runs from half a thumb in from either end.
  const thumb = 16;
  const x = (v) => box.x + thumb / 2 + ((v + 10) / 40) * (box.width - thumb);
  const y = box.y + box.height / 2;
  await page.mouse.move(x(from), y);
  await page.mouse.down();
  await page.mouse.move(x((from + to) / 2), y, { steps: 5 });
  await page.mouse.move(x(to), y, { steps: 5 });
  await page.mouse.up();
  await page.waitForFunction((g) => document.getElementById('link').value.includes(`gradient=${g}&`),
    {}, await page.$eval('#gradient', (el) => el.value));
  return page.$eval('#gradient', (el) => Number(el.value));
}

test('after a drag of the coefficient the picture before stays faint, until its switch is off', async () => {
  // A lesson with a ray of its own: the faint picture is that lesson, as
  // the desktop draws the same lesson faint under another.
  const page = await open('?gradient=25&zoom=20&angle=45');
  assert.ok(!(await pictureAndLink(page)).layers.has('previous'));
  assert.equal(await page.$eval('#show-previous', (el) => el.checked), true);
  const now = await dragGradient(page, 5);
  assert.ok(now !== 25 && now < 20, `dragged to ${now}`);
  const after = await pictureAndLink(page);
  assert.ok(after.layers.has('previous'));
  assert.match(after.link, /previous=25$/);
  const file = join(work, 'faint.json');
  desktopExport(file, { gradient: 25, zoom: 20, angles: ['45'], previous: 25, size: `${after.size[0]}x${after.size[1]}` });
  const faint = (json) => JSON.parse(json).operations.filter((o) => o.layer === 'previous');
  assert.deepEqual(faint(after.picture), faint(readFileSync(file, 'utf8')));
  // Its switch takes it away, and out of the link.
  await page.$eval('#show-previous', (el) => el.click());
  await page.waitForFunction(() => !document.getElementById('link').value.includes('previous='));
  assert.ok(!(await pictureAndLink(page)).layers.has('previous'));
  await page.$eval('#show-previous', (el) => el.click());
  await page.waitForFunction(() => document.getElementById('link').value.includes('previous=25'));
  // A second drag: the picture just before is the faint one now.
  const again = await dragGradient(page, 28);
  const second = await pictureAndLink(page);
  assert.match(second.link, new RegExp(`gradient=${again}&.*previous=${now}$`));
  // No ray launched before the change: the link brings back the same faint
  // picture. (Not the whole: the step labels keep the size that the first
  // lesson's ray left, as in the desktop's window, and a link starts afresh.)
  assert.deepEqual(faint(await reopened(second)), faint(second.picture));
  assert.ok(faint(second.picture).length > 100);
  await page.close();
});

test('steps of the coefficient by keys in quick succession are one change, as in the window', async () => {
  const page = await open('?gradient=25&zoom=20&angle=45');
  await page.focus('#gradient');
  for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowRight');
  await page.waitForFunction(() => document.getElementById('link').value.includes('gradient=28&'));
  // The faint picture is the one before the first step, not the one a step away.
  assert.match((await pictureAndLink(page)).link, /previous=25$/);
  await page.close();
});

test('every control has a name, and the controls go below the plot on a phone', async () => {
  const page = await open('?gradient=25&zoom=20&lang=en', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const unnamed = await page.evaluate(() => {
    const out = [];
    for (const el of document.querySelectorAll('#lesson input, #lesson button, #lesson canvas[role], #lesson a')) {
      const label = el.labels && el.labels.length ? el.labels[0].textContent.trim() : '';
      const name = el.getAttribute('aria-label') || label || el.textContent.trim();
      if (!name) out.push(el.id || el.outerHTML.slice(0, 60));
    }
    return out;
  });
  assert.deepEqual(unnamed, []);
  const plot = await (await page.$('#plot')).boundingBox();
  const controls = await (await page.$('.controls')).boundingBox();
  assert.ok(controls.y >= plot.y + plot.height - 1, 'controls below the plot');
  assert.ok(plot.width <= 390 && plot.width > 300);
  // Crisp at the device pixel ratio: three device pixels to a CSS pixel.
  const backing = await page.$eval('#plot', (el) => [el.width, el.height]);
  assert.equal(backing[0], Math.round(plot.width * 3));
  // A touch drag aims too.
  const before = await page.evaluate(() => window.diathlasi.core.rayCount());
  await page.touchscreen.touchStart(plot.x + plot.width / 2, plot.y + plot.height / 2);
  await page.touchscreen.touchMove(plot.x + plot.width * 0.9, plot.y + plot.height * 0.3);
  await page.touchscreen.touchEnd();
  assert.equal(await page.evaluate(() => window.diathlasi.core.rayCount()), before + 1);
  await page.close();
});

test('keyboard alone: tab to the field, type an angle, Enter', async () => {
  const page = await open('');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'continue');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('lesson').hidden);
  const before = await page.evaluate(() => window.diathlasi.core.rayCount());
  for (let i = 0; i < 20 && (await page.evaluate(() => document.activeElement.id)) !== 'angle'; i++) await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'angle');
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => window.diathlasi.core.rayCount()), before + 1);
  await page.close();
});
