// The lesson as the page drives it: a start, then its history of replies and
// rezooms, kept so that a link or a change of language can run it again.

import { PREVIOUS_BIT } from './address.js';

// `limits`: the lesson's, as the core gives them.
export function makeSession(core, state, limits) {
  const session = {
    limits,
    run() {
      core.start(state.start.gradient, state.start.zoom);
      state.zoom = state.start.zoom;
    },
    // One step of the lesson's history; the message for a reply that is not
    // an angle, '' otherwise.
    apply(e) {
      if ('zoom' in e) {
        core.rezoom(e.zoom);
        state.zoom = e.zoom;
        const last = state.events[state.events.length - 1];
        if (last && 'zoom' in last) last.zoom = e.zoom;
        else state.events.push({ zoom: e.zoom });
        return '';
      }
      const before = core.rayCount();
      const message = core.newAngle(e.angle);
      if (!message && core.rayCount() > before) state.events.push({ angle: e.angle.trim() });
      return message;
    },
    // The lesson run again through the same history (after a change of
    // language, the words drawn in the picture change too).
    rerun() {
      const events = state.events;
      state.events = [];
      session.run();
      for (const e of events) session.apply(e);
    },
    // The thin layers' thickness where the slider is at `position`, on a
    // plot of width x height pixels, as the slider's label writes it: a link
    // then carries a short number that brings back the very same layers.
    thicknessAt(position, width, height) {
      return Number(core.thicknessText(core.thicknessAt(position, core.viewHeight(width, height), height)));
    },
    // The thickness handed to the core: 0 while the layers are off.
    layersShown: () => (state.layers ? state.thickness : 0),
    previousShown() {
      // Outside the bar's range when there is none.
      const g = core.previousGradient();
      const [lowest, highest] = limits.gradient;
      return (state.switches & PREVIOUS_BIT) && g >= lowest && g <= highest ? g : null;
    },
  };
  return session;
}
