// Opens a page rom2wav wrote in Debian's chromium, headless, and reports what the
// browser made of it, one fact a line, for the GoogleTest side to judge:
//   node probe_page.mjs PAGE SCREENSHOT
// The browser is the chromium on PATH; playwright-core only drives it.
import { pathToFileURL } from 'node:url';
import { launch } from './chromium.mjs';

const [page_path, shot_path] = process.argv.slice(2);
const browser = await launch();
const out = [];
const say = (...fields) => out.push(fields.join(' '));
try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(pathToFileURL(page_path).href, { waitUntil: 'load' });

    const facts = await page.evaluate(async () => {
        const r = { rows: [], segments: [], durations: [] };
        r.players = document.querySelectorAll('audio').length;
        r.elements = document.querySelectorAll('*').length;
        r.images = document.querySelectorAll('img').length;
        r.scripts = document.querySelectorAll('script').length;
        for (const tr of document.querySelectorAll('tr[data-clip]')) {
            const name = tr.querySelector('td.name');
            r.rows.push([tr.dataset.clip, tr.dataset.address, tr.dataset.bytes, tr.dataset.samples,
                tr.dataset.rate, name.querySelectorAll(':not(wbr)').length, tr.querySelectorAll('.note').length,
                encodeURIComponent(name.textContent)]);
        }
        // Each segment against its bar: the attributes, and where the browser drew it.
        for (const bar of document.querySelectorAll('svg.map > svg')) {
            const range = bar.viewBox.baseVal.width;
            const box = bar.getBoundingClientRect();
            const scale = box.width / range;
            for (const seg of bar.querySelectorAll('rect.seg')) {
                const drawn = seg.getBoundingClientRect();
                r.segments.push([seg.dataset.clip, seg.x.baseVal.value, seg.width.baseVal.value,
                    ((drawn.left - box.left) / scale).toFixed(0), (drawn.width / scale).toFixed(0),
                    (1 / scale).toFixed(3)]);
            }
        }
        for (const audio of document.querySelectorAll('audio')) {
            const tr = audio.closest('tr');
            const duration = await new Promise((done) => {
                audio.addEventListener('loadedmetadata', () => done(audio.duration), { once: true });
                audio.addEventListener('error', () => done('refused'), { once: true });
                audio.preload = 'metadata';
                audio.load();
            });
            r.durations.push([tr.dataset.clip, duration]);
        }
        return r;
    });
    say('players', facts.players);
    say('elements', facts.elements);
    say('images', facts.images);
    say('scripts', facts.scripts);
    for (const row of facts.rows) say('row', ...row);
    for (const s of facts.segments) say('segment', ...s);
    for (const d of facts.durations) say('duration', ...d);

    // Not blank: the screenshot, read back through a canvas, holds more than one colour.
    const png = await page.screenshot({ path: shot_path, fullPage: true });
    const check = await browser.newPage();
    const colours = await check.evaluate(async (data) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + data;
        await img.decode();
        const canvas = document.createElement('canvas');
        canvas.width = img.width;
        canvas.height = img.height;
        const ctx = canvas.getContext('2d');
        ctx.drawImage(img, 0, 0);
        const px = ctx.getImageData(0, 0, img.width, img.height).data;
        const seen = new Set();
        for (let k = 0; k < px.length && seen.size < 1000; k += 4) {
            seen.add((px[k] << 16) | (px[k + 1] << 8) | px[k + 2]);
        }
        return seen.size;
    }, png.toString('base64'));
    say('screenshot-colours', colours);
    say('console-errors', errors.length);
    for (const e of errors) say('console-error', encodeURIComponent(e));
} finally {
    await browser.close();
}
process.stdout.write(out.join('\n') + '\n');
