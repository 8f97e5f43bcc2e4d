// Seconds from opening a page rom2wav wrote to its load event, in Debian's
// chromium, headless, as the browser tests run it:
//   node bench/page_load.mjs PAGE
// playwright-core comes from tests/browser (npm ci --prefix tests/browser).
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { fileURLToPath, pathToFileURL } from 'node:url';

const require = createRequire(fileURLToPath(new URL('../tests/browser/package.json', import.meta.url)));
const { chromium } = require('playwright-core');
const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const browser = await chromium.launch({
    executablePath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
});
try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    const start = process.hrtime.bigint();
    await page.goto(pathToFileURL(process.argv[2]).href, { waitUntil: 'load', timeout: 600000 });
    console.log((Number(process.hrtime.bigint() - start) / 1e9).toFixed(3));
} finally {
    await browser.close();
}
