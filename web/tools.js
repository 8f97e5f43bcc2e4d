// The tools' modules: each compiled once when the page opens, and a fresh
// instance of it for every run, as a tool keeps module-wide state and ends
// through exit.
'use strict';

// The factories the modules define, by the tool's name.
const tool_factories = {
    wav2rom: typeof wav2rom_module === 'function' ? wav2rom_module : null,
    romplan: typeof romplan_module === 'function' ? romplan_module : null,
    rom2wav: typeof rom2wav_module === 'function' ? rom2wav_module : null,
    romfix: typeof romfix_module === 'function' ? romfix_module : null,
    listnames: typeof listnames_module === 'function' ? listnames_module : null,
};

// The compiled modules, by the tool's name, once compile_tools has ended.
const compiled_tools = {};

// The wasm bytes the page holds for a tool, in the data block beside its
// module.
function wasm_bytes(name) {
    const text = atob(document.getElementById('wasm-' + name).textContent);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
}

// Compiles every module the page holds, all at once.
function compile_tools() {
    const names = Object.keys(tool_factories).filter(name => tool_factories[name]);
    return Promise.all(names.map(async name => {
        compiled_tools[name] = await WebAssembly.compile(wasm_bytes(name));
    }));
}

function tool_present(name) {
    return Boolean(tool_factories[name]);
}

// The folder each run works in; the names of a list are taken from there.
const run_folder = '/run';

// Makes the folders a path inside the run's folder needs (mkdirTree takes
// every path from the root).
function make_parents(fs, path) {
    const at = path.lastIndexOf('/');
    if (at > 0) fs.mkdirTree(run_folder + '/' + path.slice(0, at));
}

// Runs the tool name once on a fresh instance: its console's encoding and
// language set (a tool reads them; listnames, which reads no environment,
// has none to set), files ({ path, bytes }, paths as the file system names
// them, relative to the run's folder) stored, folders made, then main gets
// args. Gives the exit status, the
// console's bytes (stdout and stderr in the order written) and the
// instance's file system, to read what the run made.
async function run_tool(name, args, files, folders, language) {
    const console_bytes = [];
    const take = byte => { if (byte !== null) console_bytes.push(byte & 0xFF); };
    const module = await tool_factories[name]({
        noInitialRun: true,
        instantiateWasm(imports, receive) {
            WebAssembly.instantiate(compiled_tools[name], imports)
                .then(instance => receive(instance, compiled_tools[name]));
            return {};
        },
        stdout: take,
        stderr: take,
    });
    if (module.ENV) {
        module.ENV.WAV2ROM_CONSOLE = 'utf-8';
        module.ENV.WAV2ROM_LANG = language;
    }
    const fs = module.FS;
    fs.mkdirTree(run_folder);
    fs.chdir(run_folder);
    for (const folder of folders) fs.mkdirTree(run_folder + '/' + folder);
    for (const file of files) {
        make_parents(fs, file.path);
        fs.writeFile(file.path, file.bytes);
    }
    const status = module.callMain(args);
    return { status, console: Uint8Array.from(console_bytes), fs };
}

// The bytes of a file a run made, or null where it made none.
function made_file(run, path) {
    try {
        return run.fs.readFile(path);
    } catch (e) {
        return null;
    }
}
