// The page's flow: the picked clips and list stored under the names the list
// gives, romplan's report at once, romfix on demand, wav2rom, its downloads,
// and rom2wav's map of the image just made. Every run is one fresh instance
// of its tool; the runs go one after another.
'use strict';

const language = (navigator.language || '').toLowerCase().startsWith('ja') ? 'ja' : 'en';
const texts = web_texts[language];
const root = document.documentElement;
const element = id => document.getElementById(id);

function fill(text, value) {
    return text.replace('%s', value);
}

function show_texts() {
    root.lang = language;
    document.title = texts.title;
    for (const node of document.querySelectorAll('[data-text]')) node.textContent = texts[node.dataset.text];
}

// The console's bytes as the page shows them: the tools speak UTF-8 to it,
// and a U+FEFF at the start is a name's, not a byte order mark.
function console_text(bytes) {
    return new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);
}

// What the user gave: the picked clips, their bytes, the list file, and once
// romfix has run, its clips and list, which stand in for them all.
const given = { picked: [], bytes: new Map(), list: null, list_bytes: null, fixed: null };

async function take_picked() {
    given.picked = [...element('clips').files, ...element('folder').files];
    given.bytes = new Map(await Promise.all(given.picked.map(async f => [f, new Uint8Array(await f.arrayBuffer())])));
    const list = element('list').files[0] || null;
    given.list = list;
    given.list_bytes = list ? new Uint8Array(await list.arrayBuffer()) : null;
    given.fixed = null;
    clear_fixed();
}

// The list's name in the file system: romfix's where it has run, else the
// picked list's own, else list.txt.
function list_path() {
    if (given.fixed) return given.fixed.path;
    return given.list ? fs_name_of_bytes(new TextEncoder().encode(given.list.name)) : 'list.txt';
}

// The names the list makes wav2rom open, each the bytes of one name; null
// when the list cannot be read.
async function opened_names(path, list_bytes) {
    const run = await run_tool('listnames', [path, 'names.out'], [{ path, bytes: list_bytes }], [], language);
    const out = made_file(run, 'names.out');
    if (run.status !== 0 || out === null) return null;
    const names = [];
    for (let start = 0, end; (end = out.indexOf(0, start)) >= 0; start = end + 1) names.push(out.subarray(start, end));
    return names;
}

// The inputs of a run: the list and every clip it names, under the names its
// lines give, the list last; and what the page says of them.
async function inputs() {
    const path = list_path();
    if (given.fixed) {
        return { path, files: [...given.fixed.files, { path, bytes: given.fixed.list }], notes: [texts.list_fixed] };
    }
    const list_bytes = given.list_bytes || list_of_picked(given.picked);
    const notes = [given.list ? fill(texts.list_given, given.list.name) : texts.list_made];
    const names = await opened_names(path, list_bytes);
    if (names === null) return { path, files: [{ path, bytes: list_bytes }], notes: [texts.list_unread] };
    const files = [];
    for (const name of names) {
        const file = picked_file_for(name, given.picked);
        if (file) files.push({ path: fs_name_of_bytes(name), bytes: given.bytes.get(file) });
        else notes.push(fill(texts.unmatched, readable_name(name) ?? fs_name_of_bytes(name)));
    }
    files.push({ path, bytes: list_bytes });
    return { path, files, notes };
}

function settings() {
    return [element('rate').value, element('width').value];
}

function has_inputs() {
    return given.picked.length > 0 || given.list !== null || given.fixed !== null;
}

async function plan() {
    element('plan').textContent = '';
    element('notes').textContent = '';
    if (!has_inputs()) return;
    const input = await inputs();
    const run = await run_tool('romplan', [input.path, ...settings()], input.files, [], language);
    element('plan').textContent = console_text(run.console);
    const refused = run.refused.map(path => fill(texts.refused, path));
    element('notes').textContent = [...input.notes, ...refused].join('\n');
}

// romfix's clips and list, which stand in for the picked ones from now on,
// where romfix left them: its list names its clips by their paths from the
// run's folder (fixed/NAME), as it does for the folder it was started in.
// False where romfix made no list.
function take_fixed(run, folder) {
    const path = folder + '/list.txt';
    const list = made_file(run, path);
    if (list === null) return false;
    const files = run.fs.readdir(folder).map(name => folder + '/' + name)
        .filter(file => file !== path && run.fs.isFile(run.fs.stat(file).mode))
        .map(file => ({ path: file, bytes: run.fs.readFile(file) }));
    given.fixed = { path, list, files };
    return true;
}

// The blob: URLs of romfix's downloads shown now, given back with them.
let fixed_urls = [];

function clear_fixed() {
    for (const url of fixed_urls) URL.revokeObjectURL(url);
    fixed_urls = [];
    element('fixed').replaceChildren();
    element('fixed_note').textContent = '';
}

// A blob: URL of bytes, to download.
function download_url(bytes) {
    return URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
}

// A download in ul#fixed of bytes under the name of name_bytes, shown as its
// text; a name in neither UTF-8 nor code page 932 as the file system has it.
function offer_fixed(name_bytes, bytes) {
    const name = readable_name(name_bytes) ?? fs_name_of_bytes(name_bytes);
    const link = document.createElement('a');
    const url = download_url(bytes);
    fixed_urls.push(url);
    link.href = url;
    link.download = name;
    link.textContent = name;
    const item = document.createElement('li');
    item.append(link);
    element('fixed').append(item);
}

// romfix's clips as downloads in the order its list names them, then the
// list: listnames reads the list, as for a run, and each clip is offered
// under its name's bytes from the folder on (romfix writes no subfolders).
async function show_fixed(fixed) {
    const names = await opened_names(fixed.path, fixed.list);
    if (names === null) return;
    element('fixed_note').textContent = texts.fixed_files;
    const offered = new Set();
    for (const name of names) {
        const file = fixed.files.find(f => f.path === fs_name_of_bytes(name));
        if (!file || offered.has(file)) continue;
        offered.add(file);
        offer_fixed(name.subarray(name.lastIndexOf(0x2F) + 1), file.bytes);
    }
    offer_fixed(new TextEncoder().encode('list.txt'), fixed.list);
}

async function fix() {
    if (!tool_present('romfix')) {
        element('fix_report').textContent = texts.fix_missing;
        return;
    }
    if (!has_inputs()) {
        element('fix_report').textContent = texts.no_clips;
        return;
    }
    const input = await inputs();
    const run = await run_tool('romfix', [input.path, settings()[0], 'fixed'], input.files, [], language);
    element('fix_report').textContent = console_text(run.console);
    clear_fixed();
    if (take_fixed(run, 'fixed')) await show_fixed(given.fixed);
    await plan();
}

// A download of bytes under name, given to link; the old one's URL given back.
function offer(link, bytes, name) {
    if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
    link.removeAttribute('href');
    if (bytes === null) return;
    link.href = download_url(bytes);
    link.download = name;
}

// rom2wav's map, waveforms and players of the image wav2rom just made.
async function map(hex, script, width) {
    const files = [{ path: 'wav2rom.hex', bytes: hex }, { path: 'wav2rom.mac', bytes: script }];
    const run = await run_tool('rom2wav', ['wav2rom.hex', 'wav2rom.mac', width, 'map'], files, ['map'], language);
    element('map_console').textContent = console_text(run.console);
    show_map(element('map'), run, 'map');
}

// wav2rom on the inputs; where it made an image, rom2wav's map of it follows
// as a run of its own, next in line.
async function convert() {
    const out = element('console');
    element('map_console').textContent = '';
    clear_map(element('map'));
    if (!has_inputs()) {
        out.textContent = texts.no_clips;
        return;
    }
    delete out.dataset.status;
    const input = await inputs();
    const [rate, width] = settings();
    const run = await run_tool('wav2rom', ['wav2rom.hex', 'wav2rom.mac', input.path, rate, width], input.files, [], language);
    out.textContent = console_text(run.console);
    out.dataset.status = String(run.status);
    element('status').textContent = fill(texts.status, run.status);
    const hex = run.status === 0 ? made_file(run, 'wav2rom.hex') : null;
    const script = run.status === 0 ? made_file(run, 'wav2rom.mac') : null;
    offer(element('hex'), hex, 'wav2rom.hex');
    offer(element('script'), script, 'wav2rom.mac');
    if (hex !== null && script !== null) run_step(() => map(hex, script, width), () => element('map_console'));
}

// Runs step, one at a time, busy while it runs; a failure the page did not
// expect is shown in where(), the element step would have shown its text in.
let queue = Promise.resolve();
function run_step(step, where) {
    queue = queue.then(async () => {
        root.dataset.busy = '1';
        try {
            await step();
        } catch (e) {
            where().textContent = fill(texts.tool_failed, e && e.message ? e.message : String(e));
        } finally {
            root.dataset.busy = '0';
        }
    });
}

function start() {
    show_texts();
    if (!tool_present('romfix')) element('fix_note').textContent = texts.fix_missing;
    const picked = () => run_step(async () => { await take_picked(); await plan(); }, () => element('plan'));
    for (const id of ['clips', 'folder', 'list']) element(id).addEventListener('change', picked);
    for (const id of ['rate', 'width']) element(id).addEventListener('change', () => run_step(plan, () => element('plan')));
    element('fix').addEventListener('click', () => run_step(fix, () => element('fix_report')));
    element('convert').addEventListener('click', () => run_step(convert, () => element('console')));
    compile_tools().then(() => {
        element('state').textContent = '';
        root.dataset.ready = '1';
    }, e => {
        element('state').textContent = fill(texts.tool_failed, e.message);
    });
}

start();
