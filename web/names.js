// Names between the list's bytes and the module's file system. A list names
// its files in bytes; the tools open them through the platform layer, which
// reads a path's bytes from the file system's name by one rule: bytes that are
// valid UTF-8 stand as themselves, every other byte b as U+F700+b, and a real
// U+F700..U+F7FF is itself written byte by byte, so that each name of bytes
// has one name in the file system and back.
'use strict';

const escape_base = 0xF700;

// The code point of the valid UTF-8 character of size bytes at bytes[i], or -1:
// no stray or missing continuation, no overlong form, surrogate or code past
// U+10FFFF.
function utf8_char_at(bytes, i) {
    const lead = bytes[i];
    if (lead < 0x80) return [lead, 1];
    let size, code, min;
    if (lead >= 0xC2 && lead <= 0xDF) [size, code, min] = [2, lead & 0x1F, 0x80];
    else if (lead >= 0xE0 && lead <= 0xEF) [size, code, min] = [3, lead & 0x0F, 0x800];
    else if (lead >= 0xF0 && lead <= 0xF4) [size, code, min] = [4, lead & 0x07, 0x10000];
    else return [-1, 1];
    if (i + size > bytes.length) return [-1, 1];
    for (let k = 1; k < size; ++k) {
        const next = bytes[i + k];
        if ((next & 0xC0) !== 0x80) return [-1, 1];
        code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return [-1, 1];
    return [code, size];
}

// The file system's name for the bytes of a name.
function fs_name_of_bytes(bytes) {
    let name = '';
    for (let i = 0; i < bytes.length;) {
        const [code, size] = utf8_char_at(bytes, i);
        const escaped = code < 0 || (code >= escape_base && code <= escape_base + 0xFF);
        if (escaped) {
            for (let k = 0; k < size; ++k) name += String.fromCharCode(escape_base + bytes[i + k]);
        } else {
            name += String.fromCodePoint(code);
        }
        i += size;
    }
    return name;
}

// How a name's bytes read as text, to find the picked file it means: UTF-8,
// else code page 932 (the browser's Shift_JIS is Windows' code page 932), else
// nothing. A U+FEFF it starts with is part of the name, not a byte order mark.
function readable_name(bytes) {
    for (const coding of ['utf-8', 'shift_jis']) {
        try {
            return new TextDecoder(coding, { fatal: true, ignoreBOM: true }).decode(bytes);
        } catch (e) {
            // not this coding
        }
    }
    return null;
}

// The names a picked file answers to: its path inside a picked folder, with
// and without the folder's own name, and its bare name.
function picked_paths(file) {
    const relative = file.webkitRelativePath || '';
    const inside = relative.includes('/') ? relative.slice(relative.indexOf('/') + 1) : '';
    return { paths: [relative, inside].filter(p => p !== ''), bare: file.name };
}

// The picked file a name of the list means: the one at that path, else the
// one of that bare name (a Windows list may part its folders by '\'), else
// null.
function picked_file_for(bytes, files) {
    const text = readable_name(bytes);
    if (text === null) return null;
    const path = text.replaceAll('\\', '/');
    const bare = path.slice(path.lastIndexOf('/') + 1);
    return files.find(f => picked_paths(f).paths.includes(path)) ||
        files.find(f => picked_paths(f).paths.length === 0 && f.name === path) ||
        files.find(f => f.name === bare) || null;
}

// The list the page makes of the picked files, in their order: each named by
// its path inside its folder, or its bare name, one a line, in UTF-8.
function list_of_picked(files) {
    const lines = files.map(f => (picked_paths(f).paths[1] || f.name) + '\n');
    return new TextEncoder().encode(lines.join(''));
}
