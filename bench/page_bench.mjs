// The page in headless Chromium on this machine: how long from opening the
// file to the first full picture, and how many pictures a second a drag of
// the gradient bar gets at 1920x1080.
//   node bench/page_bench.mjs build-web/diathlasi.html
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const require = createRequire(resolve('web/tests/package.json'));
const puppeteer = require('puppeteer-core');
const file = resolve(process.argv[2] || 'build-web/diathlasi.html');
const work = mkdtempSync(join(tmpdir(), 'diathlasi-bench-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: join(work, 'profile'),
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
try {
  // From the start of the navigation (performance.now() counts from it) to
  // the first picture of the lesson drawn on the canvas.
  const first = [];
  for (let i = 0; i < 7; i++) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080 });
    await page.goto('file://' + file + '?gradient=25&zoom=20&angle=45');
    await page.waitForFunction('window.diathlasiFirstPicture !== undefined', { timeout: 20000 });
    first.push(await page.evaluate(() => window.diathlasiFirstPicture));
    await page.close();
  }
  console.log(`first picture: median ${median(first).toFixed(0)} ms of ${first.length} openings (goal < 300 ms)`);

  // A drag over the whole bar and back: every value a picture, run and
  // drawn as the bar's input event does it; with the survey on, also what
  // beside the plot follows (the travel-time curve, the record section and
  // the fit), which the page draws at the next frame.
  const drags = [['gradient drag', '', false], ['gradient drag, with what is beside the plot', '', true],
    ['gradient drag, with what is beside the plot and a survey of 12 geophones', '&geophones=12', true]];
  for (const [what, query, side] of drags) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080 });
    await page.goto('file://' + file + '?gradient=25&zoom=20' + query);
    await page.waitForFunction('window.diathlasiReady === true');
    const r = await page.evaluate((withSide) => {
      const d = window.diathlasi;
      const values = [];
      for (let round = 0; round < 3; round++) {
        for (let g = -10; g <= 30; g++) values.push(g);
        for (let g = 30; g >= -10; g--) values.push(g);
      }
      const t0 = performance.now();
      for (const g of values) {
        d.state.start = { gradient: g, zoom: d.state.zoom };
        d.core.start(g, d.state.zoom);
        d.drawPlot();
        if (withSide) d.drawSide();
      }
      const ms = performance.now() - t0;
      return { pictures: values.length, ms, size: d.plotSize() };
    }, side);
    console.log(`${what}: ${(r.pictures * 1000 / r.ms).toFixed(0)} pictures a second, ` +
      `${(r.ms / r.pictures).toFixed(1)} ms a step (${r.pictures} in ${r.ms.toFixed(0)} ms, plot ${r.size[0]}x${r.size[1]} ` +
      'in a 1920x1080 window; goal >= 60)');
    await page.close();
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
