// What a long page shows and what it says it leaves out, without playing or
// photographing it (a thousand players would take minutes), one fact a line:
//   node probe_outline.mjs PAGE
import { pathToFileURL } from 'node:url';
import { launch } from './chromium.mjs';

const [page_path] = process.argv.slice(2);
const browser = await launch();
const out = [];
const say = (...fields) => out.push(fields.join(' '));
try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(pathToFileURL(page_path).href, { waitUntil: 'load' });
    const facts = await page.evaluate(() => {
        const text = (e) => encodeURIComponent(e.textContent);
        const r = { rest: [] };
        r.players = document.querySelectorAll('audio').length;
        r.rows = document.querySelectorAll('tr[data-clip]').length;
        r.segments = document.querySelectorAll('rect.seg[data-clip]').length;
        // The segment of the clips not drawn one by one, against its bar as drawn.
        for (const bar of document.querySelectorAll('svg.map > svg')) {
            const box = bar.getBoundingClientRect();
            const scale = box.width / bar.viewBox.baseVal.width;
            for (const seg of bar.querySelectorAll('rect.seg.rest')) {
                const drawn = seg.getBoundingClientRect();
                r.rest.push([seg.dataset.first, seg.dataset.last, seg.x.baseVal.value, seg.width.baseVal.value,
                    ((drawn.left - box.left) / scale).toFixed(0), (drawn.width / scale).toFixed(0),
                    (1 / scale).toFixed(3), text(seg.querySelector('title'))]);
            }
        }
        r.headings = [...document.querySelectorAll('h2')].map(text);
        r.paragraphs = [...document.querySelectorAll('p')].map(text);
        r.listing = [...document.querySelectorAll('pre.rest')].flatMap(
            (pre) => pre.textContent.split('\n').filter((l) => l !== '').map(encodeURIComponent));
        return r;
    });
    say('players', facts.players);
    say('rows', facts.rows);
    say('segments', facts.segments);
    for (const s of facts.rest) say('rest-segment', ...s);
    for (const h of facts.headings) say('heading', h);
    for (const p of facts.paragraphs) say('paragraph', p);
    for (const l of facts.listing) say('listing', l);
    say('console-errors', errors.length);
    for (const e of errors) say('console-error', encodeURIComponent(e));
} finally {
    await browser.close();
}
process.stdout.write(out.join('\n') + '\n');
