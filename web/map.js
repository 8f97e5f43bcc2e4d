// rom2wav's page, shown inside this one: its style and body in a shadow root
// of #map, so that neither page's style reaches the other, and each player's
// WAV file as a blob: URL of the bytes rom2wav wrote, as the page has no
// folder beside it to load them from.
'use strict';

// The blob: URLs of the map shown now, given back when the next replaces it.
let map_urls = [];

// The bytes a player's src names: rom2wav percent-encodes its file's name
// byte by byte, and a name in code page 932 is no UTF-8 to decodeURIComponent.
function src_bytes(src) {
    const bytes = [];
    for (let i = 0; i < src.length;) {
        if (src[i] === '%' && /^[0-9A-Fa-f]{2}$/.test(src.slice(i + 1, i + 3))) {
            bytes.push(parseInt(src.slice(i + 1, i + 3), 16));
            i += 3;
        } else {
            const char = String.fromCodePoint(src.codePointAt(i));
            bytes.push(...new TextEncoder().encode(char));
            i += char.length;
        }
    }
    return Uint8Array.from(bytes);
}

function clear_map(map) {
    for (const url of map_urls) URL.revokeObjectURL(url);
    map_urls = [];
    if (map.shadowRoot) map.shadowRoot.replaceChildren();
}

// Shows the page rom2wav wrote into folder of run's file system.
function show_map(map, run, folder) {
    clear_map(map);
    const html = made_file(run, folder + '/index.html');
    if (html === null) return;
    const page = new DOMParser().parseFromString(new TextDecoder().decode(html), 'text/html');
    const root = map.shadowRoot || map.attachShadow({ mode: 'open' });
    const style = document.createElement('style');
    style.textContent = page.querySelector('style').textContent;
    root.append(style);
    for (const player of page.querySelectorAll('audio[src]')) {
        const wav = made_file(run, folder + '/' + fs_name_of_bytes(src_bytes(player.getAttribute('src'))));
        if (wav === null) {
            player.removeAttribute('src');
            continue;
        }
        const url = URL.createObjectURL(new Blob([wav], { type: 'audio/wav' }));
        map_urls.push(url);
        player.setAttribute('src', url);
    }
    root.append(...Array.from(page.body.childNodes).map(node => document.adoptNode(node)));
}
