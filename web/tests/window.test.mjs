// The page holds what the window holds: the zoom label and the ray facts
// in the window's words, columns and decimals (from the window's own code,
// through window_texts), and a drag on the plot that behaves as the
// window's: a click or a tap launches nothing, Escape and the right button
// call a drag off.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { query } from './lessons.mjs';
import { launchChromium, openPage, PHONE_VIEW } from './chromium.mjs';

const PAGE = process.env.DIATHLASI_PAGE;
const WINDOW_TEXTS = process.env.DIATHLASI_WINDOW_TEXTS;
assert.ok(PAGE && WINDOW_TEXTS, 'run through web/tests/run.sh: the page and window_texts');

const work = mkdtempSync(join(tmpdir(), 'diathlasi-window-'));
let browser;
before(async () => { browser = await launchChromium(work); });
after(async () => {
  if (browser) await browser.close();
  rmSync(work, { recursive: true, force: true });
});

const open = (q, viewport) => openPage(browser, PAGE, q, viewport);

// What the page shows beside its plot, and the figures it shows them for.
function shown(page) {
  return page.evaluate(() => {
    const d = window.diathlasi;
    const [w, h] = d.plotSize();
    d.core.composeView(0, 0, w, h);
    const [left, , sx] = d.core.picture(0, w, h).map;
    const words = (el) => el.textContent.replace(/\s+/g, ' ').trim();
    return {
      zoom: d.state.zoom, left, right: left + w / sx, lang: d.state.lang,
      label: document.getElementById('zoom-label').textContent,
      facts: d.core.rayFacts(d.state.layers ? d.state.thickness : 0),
      headers: Array.from(document.querySelectorAll('#facts th'), words),
      rows: Array.from(document.querySelectorAll('#facts tbody tr'), (tr) => Array.from(tr.cells, words)),
    };
  });
}

function windowTexts({ lang, zoom, left, right, facts }) {
  const out = execFileSync(WINDOW_TEXTS, [lang, String(zoom), String(left), String(right)],
    { input: facts, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return JSON.parse(out.toString());
}

test('the zoom label and the ray facts read as the window\'s', async () => {
  // Zooms the page once wrote as «Χ 0» and «Χ 1»; a ray that does not come
  // back (speed falling with depth); exits outside a near view on either
  // side; the thin layers' column; English.
  const lessons = [
    { gradient: 25, zoom: 5, angles: ['45', '-30'] },
    { gradient: 25, zoom: 10, angles: ['0'] },
    { gradient: 25, zoom: 29, angles: ['10'], lang: 'en' },
    { gradient: -10, zoom: 20, angles: ['-60', '30', '170'] },
    { gradient: 25, zoom: 2, angles: ['20', '160', '-89.5'] },
    { gradient: -4, zoom: 20, angles: ['-45', '60'], layers: '5', lang: 'en' },
    { gradient: 10, zoom: 3, angles: ['15', '-20'], layers: '0.5', rezoom: 7, lang: 'en' },
  ];
  const words = new Set();
  for (const lesson of lessons) {
    const page = await open(query(lesson));
    await page.waitForFunction(() => document.querySelectorAll('#facts tbody tr').length > 0);
    const ours = await shown(page);
    const theirs = windowTexts(ours);
    const where = JSON.stringify(lesson);
    assert.equal(ours.label, theirs.zoom_label, where);
    assert.deepEqual(ours.headers, theirs.headers, where);
    assert.deepEqual(ours.rows, theirs.rows, where);
    for (const row of ours.rows) for (const cell of row) words.add(cell.replace(/[-0-9.]+/g, '#'));
    assert.deepEqual(page.diathlasiErrors, []);
    await page.close();
  }
  // The cases above reach every word of the table.
  for (const w of ['δεν επιστρέφει', '# (εκτός εικόνας)', 'does not come back', '# (outside the picture)'])
    assert.ok(words.has(w), `no cell «${w}» in ${[...words].join(' | ')}`);
});

test('the lesson draws and says the window\'s words, in either language and after a switch', async () => {
  for (const lang of ['el', 'en']) {
    const page = await open(query({ gradient: 25, zoom: 20, angles: ['45'], lang }));
    for (const shownLang of [lang, lang === 'en' ? 'el' : 'en']) {
      const ours = await shown(page);
      assert.equal(ours.lang, shownLang);
      const theirs = windowTexts(ours).lesson_texts;
      // Every text the window hands the lesson (the key's, the scales', the survey's ...).
      assert.ok(Object.keys(theirs).length > 40, Object.keys(theirs).join(' '));
      const words = await page.evaluate((names) => names.map((n) => window.diathlasi.core.lessonText(n)),
        Object.keys(theirs));
      assert.deepEqual(words, Object.values(theirs), shownLang);
      await page.click('#language');
    }
    assert.deepEqual(page.diathlasiErrors, []);
    await page.close();
  }
});

test('the ray facts\' last column is in sight at every width', async () => {
  const q = query({ gradient: 25, zoom: 2, angles: ['20', '-89.5', '160', '-150.25'], layers: '0.05' });
  for (const width of [320, 360, 390, 430, 600, 760, 1000, 1400]) {
    const page = await open(q, { ...PHONE_VIEW, width, deviceScaleFactor: 1 });
    // The lesson's first ray and the four.
    await page.waitForFunction(() => document.querySelectorAll('#facts tbody tr').length === 5);
    const edges = await page.evaluate(() => {
      const box = document.querySelector('.table-box').getBoundingClientRect();
      const cells = Array.from(document.querySelectorAll('#facts tr > :last-child'), (c) => c.getBoundingClientRect().right);
      return { box: box.right, last: Math.max(...cells), page: document.documentElement.scrollWidth };
    });
    assert.ok(edges.last <= edges.box + 0.5, `${width} px: the last column ends at ${edges.last}, its box at ${edges.box}`);
    assert.ok(edges.page <= width, `${width} px: the page is ${edges.page} px wide`);
    await page.close();
  }
});

const rays = (page) => page.evaluate(() => window.diathlasi.core.rayCount());
const aimShown = (page) => page.$eval('#aim', (c) => {
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  for (let i = 3; i < d.length; i += 4) if (d[i]) return true;
  return false;
});

test('a click launches nothing; Escape and the right button call a drag off; a drag launches', async () => {
  const page = await open('?gradient=25&zoom=20');
  const box = await (await page.$('#plot')).boundingBox();
  const at = (fx, fy) => [box.x + fx * box.width, box.y + fy * box.height];
  const link = await page.$eval('#link', (el) => el.value);
  const start = await rays(page);
  // A click, and a press that moves less than the window's drag distance.
  await page.mouse.click(...at(0.8, 0.3));
  await page.mouse.move(...at(0.5, 0.5));
  await page.mouse.down();
  await page.mouse.move(box.x + 0.5 * box.width + 4, box.y + 0.5 * box.height + 4);
  assert.equal(await aimShown(page), false);
  await page.mouse.up();
  // A drag called off by Escape.
  await page.mouse.move(...at(0.5, 0.5));
  await page.mouse.down();
  await page.mouse.move(...at(0.8, 0.3), { steps: 4 });
  assert.equal(await aimShown(page), true);
  await page.keyboard.press('Escape');
  assert.equal(await aimShown(page), false);
  await page.mouse.move(...at(0.9, 0.2), { steps: 2 });
  assert.equal(await aimShown(page), false);
  await page.mouse.up();
  // A drag called off by the right button, its menu not shown.
  await page.mouse.move(...at(0.5, 0.5));
  await page.mouse.down();
  await page.mouse.move(...at(0.2, 0.7), { steps: 4 });
  await page.mouse.down({ button: 'right' });
  assert.equal(await aimShown(page), false);
  await page.mouse.up({ button: 'right' });
  await page.mouse.up();
  await new Promise((r) => setTimeout(r, 100));
  assert.equal(await rays(page), start);
  assert.equal(await page.$eval('#link', (el) => el.value), link);
  // Then a drag launches its ray.
  await page.mouse.move(...at(0.5, 0.5));
  await page.mouse.down();
  await page.mouse.move(...at(0.8, 0.3), { steps: 4 });
  await page.mouse.up();
  assert.equal(await rays(page), start + 1);
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
});

test('on a phone a tap launches nothing and a swipe up or down scrolls; a sideways start aims', async () => {
  const page = await open('?gradient=25&zoom=20', PHONE_VIEW);
  const box = await (await page.$('#plot')).boundingBox();
  const cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  const start = await rays(page);
  await page.touchscreen.tap(cx + 50, cy - 50);
  assert.equal(await rays(page), start);
  // Up the page: a finger moving up scrolls it down.
  await page.touchscreen.touchStart(cx, cy + 100);
  for (let k = 1; k <= 5; k++) await page.touchscreen.touchMove(cx, cy + 100 - 40 * k);
  await page.touchscreen.touchEnd();
  await page.waitForFunction(() => window.scrollY > 0, { timeout: 2000 }).catch(() => {});
  assert.ok(await page.evaluate(() => window.scrollY > 0), 'the page did not scroll');
  assert.equal(await rays(page), start);
  await page.evaluate(() => window.scrollTo(0, 0));
  const after = await (await page.$('#plot')).boundingBox();
  // Sideways first, then anywhere: an aim.
  await page.touchscreen.touchStart(after.x + after.width / 2, after.y + after.height / 2);
  await page.touchscreen.touchMove(after.x + after.width * 0.8, after.y + after.height * 0.5);
  await page.touchscreen.touchMove(after.x + after.width * 0.8, after.y + after.height * 0.9);
  await page.touchscreen.touchEnd();
  assert.equal(await rays(page), start + 1);
  await page.close();
});
