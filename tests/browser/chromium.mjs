// Debian's chromium on PATH, headless, started through playwright-core, which
// downloads no browser of its own; quiet on a closed network.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';

export async function launch() {
    const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    return chromium.launch({
        executablePath,
        args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync'],
    });
}
