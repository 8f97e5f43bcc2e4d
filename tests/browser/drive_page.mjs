// Drives the wav2rom page (build-wasm's wav2rom.html) in Debian's chromium as a
// user would, one job after another, and keeps what the page gave:
//   node drive_page.mjs JOBS.json
// JOBS.json: { "page": PATH, "jobs": [{ "out": DIR, "locale": "en-US",
//   "clips": [{ "path": FILE, "name": NAME }], "folder": DIR or null, "list": FILE or null,
//   "rate": "8000", "width": "12", "fix": false }] }
// Each job gets a fresh browser context: the page opened from file://, the clips
// picked under their names or as a folder, the list picked as its bytes (or
// none, for the page to make), rate and width set;
// then romfix when asked, then wav2rom. Into its DIR it writes hex and script
// (the downloads), after romfix fixed-1, fixed-2, ... (its downloads, in the
// page's order), console.txt, plan.txt, fix.txt (the texts as the page shows
// them, UTF-8) and facts.txt, one fact a line: the status, the timings, the
// name of each of romfix's downloads, every request beyond the page's own
// file, every CSP violation and page error.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './chromium.mjs';

const jobs = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const pageUrl = pathToFileURL(jobs.page).href;

// In the page before its own scripts: each CSP violation, and the time of each
// change of data-ready and data-busy, counted from the navigation's start.
function watch() {
    window.__csp = [];
    document.addEventListener('securitypolicyviolation', (e) => {
        window.__csp.push(`${e.violatedDirective} ${e.blockedURI}`);
    });
    window.__ready = null;
    window.__runs = [];  // [start, end] of each run
    window.__clicked = null;
    window.__status = null;  // when wav2rom's status was shown, before rom2wav runs
    document.addEventListener('click', () => { window.__clicked = performance.now(); }, true);
    // The document before its root element: its subtree holds the root. Records
    // come in batches: each change's new value is the next one's old value.
    new MutationObserver((records) => {
        const now = performance.now();
        records.forEach((r, k) => {
            const next = records.slice(k + 1).find((n) => n.target === r.target && n.attributeName === r.attributeName);
            const value = next ? next.oldValue : r.target.getAttribute(r.attributeName);
            if (r.attributeName === 'data-status' && r.target.id === 'console' && value !== null) window.__status = now;
            if (r.target !== document.documentElement) return;
            if (r.attributeName === 'data-ready' && value === '1' && window.__ready === null) window.__ready = now;
            if (r.attributeName === 'data-busy') {
                if (r.oldValue !== '1' && value === '1') window.__runs.push([now, null]);
                const last = window.__runs[window.__runs.length - 1];
                if (r.oldValue === '1' && value !== '1' && last && last[1] === null) last[1] = now;
            }
        });
    }).observe(document, {
        subtree: true, attributes: true, attributeOldValue: true, attributeFilter: ['data-ready', 'data-busy', 'data-status'],
    });
}

const runs = (page) => page.evaluate(() => window.__runs.length);
const idle = (page) => page.waitForFunction(() => document.documentElement.dataset.busy !== '1'
    && window.__runs.every((r) => r[1] !== null), null, { timeout: 60000 });

// Inputs that change start romplan at once: wait until that run and any it
// queues have ended.
async function settle(page) {
    await idle(page);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))));
    await idle(page);
}

// Clicks the button and waits for the run it starts to end; the time from the
// click to the end of the last run, in the page and as the driver saw it.
async function run(page, button) {
    const before = await runs(page);
    const clicked = Date.now();
    await page.click(button);
    await page.waitForFunction((n) => window.__runs.length > n && window.__runs[window.__runs.length - 1][1] !== null,
        before, { timeout: 60000 });
    await settle(page);
    const wall = Date.now() - clicked;
    const [page_ms, status_ms] = await page.evaluate(() => [window.__runs[window.__runs.length - 1][1] - window.__clicked,
        window.__status === null ? null : window.__status - window.__clicked]);
    return { page_ms, status_ms, wall_ms: wall };
}

async function text(page, selector) {
    return page.evaluate((s) => {
        const e = document.querySelector(s);
        return e ? e.textContent : null;
    }, selector);
}

// The download behind the link, saved as file; its download name, or null
// where the page offers none.
async function download(page, selector, file) {
    const offered = await page.evaluate((s) => {
        const a = document.querySelector(s);
        return Boolean(a && a.href && a.href.startsWith('blob:') && !a.hidden);
    }, selector);
    if (!offered) return null;
    const [saved] = await Promise.all([
        page.waitForEvent('download'),
        page.evaluate((s) => document.querySelector(s).click(), selector),
    ]);
    await saved.saveAs(file);
    return saved.suggestedFilename();
}

// romfix's downloads (ul#fixed), in the page's order, saved as fixed-1, fixed-2,
// ...; their download names.
async function fixed_downloads(page, out) {
    const count = await page.evaluate(() => document.querySelectorAll('ul#fixed > li > a').length);
    const names = [];
    for (let k = 1; k <= count; ++k) {
        names.push(await download(page, `ul#fixed > li:nth-child(${k}) > a`, path.join(out, `fixed-${k}`)) ?? '-');
    }
    return names;
}

async function pick(page, job) {
    if (job.clips.length) {
        await page.setInputFiles('input#clips', job.clips.map((c) => ({
            name: c.name, mimeType: 'audio/wav', buffer: fs.readFileSync(c.path),
        })));
    }
    if (job.folder) await page.setInputFiles('input#folder', job.folder);
    if (job.list) {
        await page.setInputFiles('input#list', { name: 'list.txt', mimeType: 'text/plain', buffer: fs.readFileSync(job.list) });
    }
    // Typed, then left, as a user does: the change comes as the field loses focus.
    await page.fill('input#rate', job.rate);
    await page.$eval('input#rate', (e) => e.blur());
    await page.selectOption('select#width', job.width);
    await settle(page);
}

// The job's steps; what they found goes into facts, even when one fails.
async function steps(browser, job, facts) {
    const context = await browser.newContext({ locale: job.locale, acceptDownloads: true });
    context.on('request', (r) => {
        if (r.url() === pageUrl) return;
        if (r.url().startsWith('blob:')) facts.blobs += 1;
        else facts.requests.push(r.url());
    });
    await context.addInitScript(watch);
    try {
        await job_steps(await context.newPage(), job, facts);
    } finally {
        await context.close();
    }
}

async function job_steps(page, job, facts) {
    page.on('console', (m) => {
        if (/Content Security Policy|Refused to/.test(m.text())) facts.console_csp.push(m.text());
        if (m.type() === 'error') facts.errors.push(m.text());
    });
    page.on('pageerror', (e) => facts.errors.push(String(e)));

    await page.goto(pageUrl, { waitUntil: 'commit' });
    await page.waitForFunction(() => document.documentElement.dataset.ready === '1', null, { timeout: 60000 });
    facts.ready_ms = await page.evaluate(() => window.__ready);
    await settle(page);
    await pick(page, job);
    fs.writeFileSync(path.join(job.out, 'plan.txt'), (await text(page, 'pre#plan')) ?? '');
    if (job.fix) {
        facts.fix = await run(page, 'button#fix');
        fs.writeFileSync(path.join(job.out, 'fix.txt'), (await text(page, 'pre#fix_report')) ?? '');
        facts.fixed = await fixed_downloads(page, job.out);
    }
    facts.convert = await run(page, 'button#convert');
    fs.writeFileSync(path.join(job.out, 'console.txt'), (await text(page, 'pre#console')) ?? '');
    facts.status = await page.evaluate(() => document.querySelector('pre#console').dataset.status ?? null);
    facts.hex_name = await download(page, 'a#hex', path.join(job.out, 'hex'));
    facts.script_name = await download(page, 'a#script', path.join(job.out, 'script'));
    facts.csp = await page.evaluate(() => window.__csp);
}

async function one(browser, job) {
    const facts = { requests: [], blobs: 0, csp: [], console_csp: [], errors: [], convert: {} };
    try {
        await steps(browser, job, facts);
    } catch (e) {
        facts.errors.push(`the driver: ${e.message.split('\n')[0]}`);
    }
    const lines = [`status ${facts.status ?? '-'}`, `ready_ms ${facts.ready_ms}`,
        `convert_page_ms ${facts.convert.page_ms}`, `convert_status_ms ${facts.convert.status_ms}`,
        `convert_wall_ms ${facts.convert.wall_ms}`,
        `hex_name ${encodeURIComponent(facts.hex_name ?? '-')}`, `script_name ${encodeURIComponent(facts.script_name ?? '-')}`,
        `blob_requests ${facts.blobs}`];
    if (facts.fix) lines.push(`fix_page_ms ${facts.fix.page_ms}`);
    for (const name of facts.fixed ?? []) lines.push(`fixed_name ${encodeURIComponent(name)}`);
    for (const r of facts.requests) lines.push(`request ${encodeURIComponent(r)}`);
    for (const c of facts.csp.concat(facts.console_csp)) lines.push(`csp ${encodeURIComponent(c)}`);
    for (const e of facts.errors) lines.push(`error ${encodeURIComponent(e)}`);
    fs.writeFileSync(path.join(job.out, 'facts.txt'), lines.join('\n') + '\n');
}

const browser = await launch();
try {
    for (const job of jobs.jobs) await one(browser, job);
} finally {
    await browser.close();
}
