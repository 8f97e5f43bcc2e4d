// The browser page's names (web/names.js), run under Node.js: a list's bytes
// to the module's file system names by the platform's byte-preserving rule,
// a name read as UTF-8 or code page 932, the picked file a name means, and
// the list the page makes of the picked files.
//   node tests/web_names_test.mjs web/names.js
import assert from 'node:assert/strict';
import fs from 'node:fs';
import vm from 'node:vm';

const names = vm.createContext({ TextDecoder, TextEncoder, Uint8Array, String });
vm.runInContext(fs.readFileSync(process.argv[2], 'utf8') +
    '\nthis.api = { fs_name_of_bytes, readable_name, picked_file_for, list_of_picked };', names);
const { fs_name_of_bytes, readable_name, picked_file_for, list_of_picked } = names.api;

const bytes = (...b) => Uint8Array.from(b);
const utf8 = (text) => new TextEncoder().encode(text);
const escaped = (...b) => b.map((x) => String.fromCharCode(0xF700 + x)).join('');
let failures = 0;
function check(what, test) {
    try {
        test();
    } catch (e) {
        ++failures;
        console.log(`FAILED: ${what}\n${e.message}`);
    }
}

const fs_names = [
    ['ASCII stands as itself', utf8('a b.wav'), 'a b.wav'],
    ['UTF-8 stands as itself', utf8('こんにちは.wav'), 'こんにちは.wav'],
    ['four bytes of UTF-8 stand as themselves', utf8('\u{1F600}.wav'), '\u{1F600}.wav'],
    ['U+F6FF and U+F800 stand as themselves', utf8('\uF6FF\uF800'), '\uF6FF\uF800'],
    ['code page 932 bytes are escaped one by one', bytes(0x82, 0xA0, 0x2E), escaped(0x82, 0xA0) + '.'],
    ['a real U+F700 is escaped byte by byte', utf8('\uF700'), escaped(0xEF, 0x9C, 0x80)],
    ['a real U+F7FF is escaped byte by byte', utf8('\uF7FF'), escaped(0xEF, 0x9F, 0xBF)],
    ['an overlong form is escaped', bytes(0xC0, 0x80), escaped(0xC0, 0x80)],
    ['an overlong three-byte form is escaped', bytes(0xE0, 0x80, 0xAF), escaped(0xE0, 0x80, 0xAF)],
    ['a surrogate is escaped', bytes(0xED, 0xA0, 0x80), escaped(0xED, 0xA0, 0x80)],
    ['a code past U+10FFFF is escaped', bytes(0xF4, 0x90, 0x80, 0x80), escaped(0xF4, 0x90, 0x80, 0x80)],
    ['a character cut short is escaped, what follows kept', bytes(0xE3, 0x81, 0x41), escaped(0xE3, 0x81) + 'A'],
    ['a stray continuation byte is escaped', bytes(0x41, 0x80), 'A' + escaped(0x80)],
];
for (const [what, input, made] of fs_names) check(what, () => assert.equal(fs_name_of_bytes(input), made));

const readings = [
    ['UTF-8 first', utf8('世界.wav'), '世界.wav'],
    ['else code page 932', bytes(0x90, 0xA2, 0x8A, 0x45), '世界'],
    ['else nothing', bytes(0x82), null],
];
for (const [what, input, text] of readings) check(`read: ${what}`, () => assert.equal(readable_name(input), text));

const picked = [
    { name: 'a.wav', webkitRelativePath: '' },
    { name: 'b.wav', webkitRelativePath: 'voices/b.wav' },
    { name: 'b.wav', webkitRelativePath: 'voices/sub/b.wav' },
    { name: '世界.wav', webkitRelativePath: '' },
];
const matches = [
    ['a bare name', utf8('a.wav'), 0],
    ['a path inside the picked folder', utf8('sub/b.wav'), 2],
    ['a path with the folder\'s own name', utf8('voices/sub/b.wav'), 2],
    ['a Windows path inside the folder', utf8('sub\\b.wav'), 2],
    ['a path elsewhere, by its bare name', utf8('x/y/a.wav'), 0],
    ['a code page 932 name', bytes(0x90, 0xA2, 0x8A, 0x45, 0x2E, 0x77, 0x61, 0x76), 3],
    ['a name no file has', utf8('c.wav'), null],
    ['a name that reads as no text', bytes(0x82), null],
];
for (const [what, name, index] of matches) {
    check(`match: ${what}`, () => assert.equal(picked_file_for(name, picked), index === null ? null : picked[index]));
}

check('the made list names each file in order, by its path inside its folder',
    () => assert.deepEqual(Array.from(list_of_picked(picked)), Array.from(utf8('a.wav\nb.wav\nsub/b.wav\n世界.wav\n'))));

if (failures > 0) process.exit(1);
console.log('web/names.js: every case passed');
