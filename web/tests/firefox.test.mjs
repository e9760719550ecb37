// The page in Firefox (Debian's firefox-esr, headless), the other browser a
// school's machines have: opened from its file, it writes the desktop
// program's JSON byte for byte and draws its first picture, at a desktop's
// width and a phone's, with nothing fetched and no error.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { desktopExport, query } from './lessons.mjs';

const PAGE = process.env.DIATHLASI_PAGE;
const DESKTOP = process.env.DIATHLASI_DESKTOP;
assert.ok(PAGE && DESKTOP, 'run through web/tests/run.sh: the page and the desktop program');

const work = mkdtempSync(join(tmpdir(), 'diathlasi-firefox-'));
let browser;

before(async () => {
  // No default viewport: puppeteer would set it through page.setViewport (see
  // setViewport below for why not).
  browser = await puppeteer.launch({
    browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr', headless: true,
    defaultViewport: null,
  });
});

after(async () => {
  if (browser) await browser.close();
  rmSync(work, { recursive: true, force: true });
});

// The size of the page and its pixel ratio, through WebDriver BiDi's own
// browsingContext.setViewport, which every Firefox ESR that Debian 12 has
// knows. Puppeteer's page.setViewport also sets the screen's orientation, a
// command that Firefox ESR 140 (Debian 12's release) does not know; touch
// and a phone's orientation are not what these tests look at.
async function setViewport(page, { width, height, deviceScaleFactor }) {
  await page.mainFrame().browsingContext.setViewport({
    viewport: { width, height }, devicePixelRatio: deviceScaleFactor,
  });
  const seen = await page.evaluate(() => [window.innerWidth, window.innerHeight, window.devicePixelRatio]);
  assert.deepEqual(seen, [width, height, deviceScaleFactor], 'the viewport asked for');
}

async function open(q, viewport) {
  const page = await browser.newPage();
  await setViewport(page, viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto('file://' + PAGE + q);
  await page.waitForFunction('window.diathlasiReady === true', { timeout: 30000 });
  assert.deepEqual(errors, []);
  return page;
}

test('the page writes the desktop program\'s JSON in Firefox too', async () => {
  for (const lesson of [
    { gradient: 10, zoom: 20, angles: ['45', '-15'] },
    { gradient: -10, zoom: 7, angles: ['-60'], layers: '0.35', exact: true },
    { gradient: 18, zoom: 12, angles: ['30', '-5'], rezoom: 40, layers: '12.5', previous: -5, lang: 'en' },
  ]) {
    const page = await open(query(lesson, '&show=json'), { width: 1400, height: 1000, deviceScaleFactor: 1 });
    const text = await page.$eval('#json', (el) => el.textContent);
    await page.close();
    const file = join(work, 'desktop.json');
    desktopExport(DESKTOP, file, lesson);
    assert.ok(text === readFileSync(file, 'utf8'), JSON.stringify(lesson));
  }
});

test('in Firefox the lesson opens with its picture, at a desktop\'s width and a phone\'s', async () => {
  for (const viewport of [{ width: 1920, height: 1080, deviceScaleFactor: 1 },
    { width: 390, height: 844, deviceScaleFactor: 2 }]) {
    const page = await open('?gradient=25&zoom=20&angle=45&exact=1', viewport);
    const drawn = await page.evaluate(() => {
      const plot = document.getElementById('plot');
      const pixels = plot.getContext('2d').getImageData(0, 0, plot.width, plot.height).data;
      let ink = 0;
      for (let i = 0; i < pixels.length; i += 4) ink += pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 100;
      return { first: window.diathlasiFirstPicture, width: plot.width, ink };
    });
    await page.close();
    assert.ok(drawn.first > 0, 'a first picture');
    assert.equal(drawn.width, Math.round(drawn.width));
    assert.ok(drawn.ink > 1000, `the fronts and labels drawn (${drawn.ink} dark pixels)`);
  }
});
