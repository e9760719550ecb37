// Debian's Chromium, headless, with the page opened from its file.
import puppeteer from 'puppeteer-core';
import { join } from 'node:path';

export function launchChromium(work) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: join(work, 'profile'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--force-color-profile=srgb', '--font-render-hinting=none'],
  });
}

export const DESKTOP_VIEW = { width: 1400, height: 1000, deviceScaleFactor: 1 };
export const PHONE_VIEW = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The page at `query`, ready; its uncaught errors in page.diathlasiErrors.
export async function openPage(browser, file, query, viewport = DESKTOP_VIEW, timeout = 20000) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto('file://' + file + query);
  await page.waitForFunction('window.diathlasiReady === true', { timeout });
  page.diathlasiErrors = errors;
  return page;
}
