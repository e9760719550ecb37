// The page's words in each of its languages, made at build time from the
// program's catalogue (web/texts.js names them, translations/*.ts holds
// their translations; web/texts.py writes catalogue.js).

import { TEXTS } from './catalogue.js';

export { TEXTS };

export const VERSION = '1.0.0';

// A template's %1, %2, ... filled in, as the window's texts are.
export function fill(template, ...values) {
  return values.reduce((s, v, i) => s.split('%' + (i + 1)).join(String(v)), template);
}
