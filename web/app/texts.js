// The page's words in each of its languages, made at build time from the
// program's catalogue (web/texts.js names them, translations/*.ts holds
// their translations; web/texts.py writes catalogue.js), and the words of
// the lesson the core draws, by the names the core gives them, from the
// window's own entries (src/ui/translated_texts.cpp and the like).

import { TEXTS, LESSON_TEXTS } from './catalogue.js';

export { TEXTS, LESSON_TEXTS };

// The languages are those of the catalogue: a new one needs only its .ts.
// The texts' own language, for an address that names none.
export const SOURCE_LANGUAGE = 'el';
export const LANGUAGES = Object.keys(TEXTS);
// The language the page's language link offers after `lang`.
export const nextLanguage = (lang) => LANGUAGES[(LANGUAGES.indexOf(lang) + 1) % LANGUAGES.length];

export const VERSION = '1.0.0';

// A template's %1, %2, ... filled in, as the window's texts are.
export function fill(template, ...values) {
  return values.reduce((s, v, i) => s.split('%' + (i + 1)).join(String(v)), template);
}
