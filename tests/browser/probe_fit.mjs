// How a page rom2wav wrote fits windows of the widths given, one fact a line:
//   node probe_fit.mjs PAGE SHOT_PREFIX WIDTH...
// Each width's full-page screenshot is saved as SHOT_PREFIX-WIDTH.png; the key
// and the bar's colours are read at the first width.
import { pathToFileURL } from 'node:url';
import { launch } from './chromium.mjs';

const [page_path, shot_prefix, ...widths] = process.argv.slice(2);
const browser = await launch();
const out = [];
const say = (...fields) => out.push(fields.join(' '));
try {
    for (const width of widths.map(Number)) {
        const page = await browser.newPage({ viewport: { width, height: 800 } });
        await page.goto(pathToFileURL(page_path).href, { waitUntil: 'load' });
        const facts = await page.evaluate(() => {
            // The element's text as the browser broke it into lines, a character at a time.
            const lines = (element) => {
                const found = [];
                let top = null;
                const walk = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
                for (let node = walk.nextNode(); node; node = walk.nextNode()) {
                    for (let k = 0; k < node.length; ++k) {
                        const range = document.createRange();
                        range.setStart(node, k);
                        range.setEnd(node, k + 1);
                        const box = range.getClientRects()[0];
                        if (!box) continue;
                        if (top === null || Math.abs(box.top - top) > box.height / 2) {
                            found.push('');
                            top = box.top;
                        }
                        found[found.length - 1] += node.data[k];
                    }
                }
                return found;
            };
            const colour = (c) => c.replace(/ /g, '');
            const r = {};
            r.scroll = document.scrollingElement.scrollWidth;
            r.inner = innerWidth;
            r.headers = [...document.querySelectorAll('.clips th')].map((th) => lines(th).length);
            r.players = [...document.querySelectorAll('audio')].map((a) => {
                const box = a.getBoundingClientRect();
                return [box.left, box.right, box.width].map(Math.round);
            });
            r.names = [...document.querySelectorAll('td.name')].map(
                (td) => lines(td).map(encodeURIComponent).join('|'));
            r.keys = [...document.querySelectorAll('.key')].map((k) => colour(getComputedStyle(k).backgroundColor));
            // A character no font has is drawn as the missing glyph, the same box for all.
            const drawn = (text) => {
                const canvas = document.createElement('canvas');
                canvas.width = canvas.height = 48;
                const ctx = canvas.getContext('2d');
                ctx.font = getComputedStyle(document.querySelector('.clips th')).font;
                ctx.fillText(text, 8, 36);
                return ctx.getImageData(0, 0, 48, 48).data.join();
            };
            const box = drawn('\u{F0000}');
            r.glyphless = [...new Set(document.querySelector('.clips thead').textContent)].filter(
                (c) => c.codePointAt(0) > 0x7F && drawn(c) === box).join('');
            r.fills = [...new Set([...document.querySelectorAll('svg.map > svg rect:not(.edge)')].map(
                (rect) => colour(getComputedStyle(rect).fill)))];
            return r;
        });
        say('width', width, facts.scroll, facts.inner);
        for (const n of facts.headers) say('header', width, n);
        for (const p of facts.players) say('player', width, ...p);
        for (const n of facts.names) say('name', width, n);
        if (width === Number(widths[0])) {
            for (const k of facts.keys) say('key', k);
            for (const f of facts.fills) say('fill', f);
            say('glyphless', facts.glyphless.length, encodeURIComponent(facts.glyphless));
        }
        await page.screenshot({ path: `${shot_prefix}-${width}.png`, fullPage: true });
        await page.close();
    }
} finally {
    await browser.close();
}
process.stdout.write(out.join('\n') + '\n');
