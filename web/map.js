// rom2wav's page, shown inside this one: its style and body in a shadow root
// of #map, so that neither page's style reaches the other, and each player's
// WAV file as a blob: URL of the bytes rom2wav wrote, as the page has no
// folder beside it to load them from.
'use strict';

// The blob: URLs of the map shown now, given back when the next replaces it.
let map_urls = [];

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
        const wav = made_file(run, folder + '/' + decodeURIComponent(player.getAttribute('src')));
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
