// An address the page cannot read in full: it takes what it can, in any
// order, at most a thousand rays, and says in the page's language what it
// left out; a page that cannot start says so, with no stack trace.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, openPage, DESKTOP_VIEW } from './chromium.mjs';

const PAGE = process.env.DIATHLASI_PAGE;
assert.ok(PAGE, 'run through web/tests/run.sh: the page');

const work = mkdtempSync(join(tmpdir(), 'diathlasi-address-'));
let browser;
before(async () => { browser = await launchChromium(work); });
after(async () => {
  if (browser) await browser.close();
  rmSync(work, { recursive: true, force: true });
});

const open = (q, timeout) => openPage(browser, PAGE, q, DESKTOP_VIEW, timeout);
const text = (page, id) => page.$eval('#' + id, (el) => el.textContent);
const json = (page) => page.evaluate(() => window.diathlasi.json());

test('beyond a thousand angles the page shows the first thousand and says so', async () => {
  let q = '?gradient=10';
  for (let k = 0; k < 1001; k++) q += '&angle=' + (-80 + k * 0.15).toFixed(2);
  const page = await open(q, 120000);
  // The ray every lesson starts with, and the address's first thousand.
  assert.equal(await page.evaluate(() => window.diathlasi.core.rayCount()), 1 + 1000);
  assert.equal(await text(page, 'angle-message'), 'Η διεύθυνση δίνει 1.001 γωνίες· το σχέδιο δείχνει τις πρώτες 1.000.');
  // The link carries what is shown: the first thousand.
  await page.waitForFunction(() => document.getElementById('link').value.includes('angle='));
  const link = await page.$eval('#link', (el) => el.value);
  assert.equal(link.split('&angle=').length - 1, 1000);
  assert.ok(link.includes('angle=69.85') && !link.includes('angle=70'));
  assert.deepEqual(page.diathlasiErrors, []);
  await page.close();
});

test('what the address holds that the page cannot read is named in one line, and the rest is taken', async () => {
  const cases = [
    ['?gradient=10&lang=fr&exact=2&show=svg&size=0x5', 'lesson',
      'Από τη διεύθυνση αγνοήθηκαν: «lang=fr», «exact=2», «show=svg», «size=0x5».'],
    ['?lang=en&gradient=10&gradeint=3&axes=yes', 'lesson', 'Ignored in the address: “gradeint=3”, “axes=yes”.'],
    // On one line, as the command line quotes a value.
    ['?gradient=10&a%0Ab=1%09', 'lesson', 'Από τη διεύθυνση αγνοήθηκαν: «a\\nb=1\\t».'],
    // Nothing the page knows opens the lesson; the introduction says so.
    ['?gradeint=10', 'intro', 'Από τη διεύθυνση αγνοήθηκαν: «gradeint=10».'],
  ];
  for (const [q, where, message] of cases) {
    const page = await open(q);
    assert.equal(await page.$eval('#' + where, (el) => !el.hidden), true, q);
    assert.equal(await text(page, where === 'intro' ? 'intro-message' : 'angle-message'), message, q);
    if (where === 'lesson') assert.equal(await page.$eval('#gradient', (el) => el.value), '10');
    await page.close();
  }
});

test('the address\'s parameters count in any order; a zoom after an angle is a rezoom', async () => {
  const pictures = [];
  for (const q of ['?gradient=10&zoom=20&angle=45&rezoom=40', '?angle=45&gradient=10&zoom=40',
    '?angle=45&zoom=40&gradient=10']) {
    const page = await open(q);
    assert.equal(await page.evaluate(() => window.diathlasi.core.rayCount()), 1 + 1, q);
    await page.waitForFunction(() => document.getElementById('link').value.includes('angle='));
    assert.match(await page.$eval('#link', (el) => el.value), /\?gradient=10&zoom=20&angle=45&rezoom=40$/, q);
    pictures.push(await json(page));
    await page.close();
  }
  assert.equal(pictures[1], pictures[0]);
  assert.equal(pictures[2], pictures[0]);
});

test('a long value is cut in the message, and the message wraps', async () => {
  const long = 'ω'.repeat(300);
  for (const [q, shown] of [['?gradient=' + long, 'ω'.repeat(60) + '…'], ['?gradient=10&' + long + '=1', 'ω'.repeat(60) + '…'],
    ['?gradient=10&x=' + 'y'.repeat(300), 'x=' + 'y'.repeat(58) + '…']]) {
    const page = await open(q);
    const message = await text(page, 'angle-message');
    assert.ok(message.includes(shown + '»') && message.length < 200, message);
    const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} px wide in a window of ${widths[1]}`);
    await page.close();
  }
});

test('a page that cannot start says so in its language, with a way to reload', async () => {
  for (const [lang, words] of [['el', 'Η σελίδα δεν μπόρεσε να ξεκινήσει. Ξαναφόρτωσέ τη'], ['en', 'The page could not start. Reload it']]) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      WebAssembly.instantiate = () => Promise.reject(new Error('secret-detail'));
      WebAssembly.instantiateStreaming = WebAssembly.instantiate;
    });
    await page.goto('file://' + PAGE + '?gradient=10&angle=secret-angle&lang=' + lang);
    await page.waitForFunction(() => window.diathlasiFailed === true, { timeout: 20000 });
    const body = await page.evaluate(() => document.body.innerText.trim());
    assert.equal(body, words);
    assert.equal(await page.$eval('#failure a', (a) => a.textContent), words.split('. ')[1]);
    await page.close();
  }
});
