// The page's texts, UTF-8 in this file as on the page.
#include "page_texts.hpp"

// The whole inline style, hashed in page_policy: any change to it needs a new hash,
// the SHA-256 of these bytes in base64 (the browser tests fail on a wrong one).
const char page_style[] =
    "body{font-family:sans-serif;margin:1em 2em;color:#222}"
    "h1{font-size:1.4em}h2{font-size:1.15em;margin-top:1.5em}"
    "table{border-collapse:collapse}"
    "th,td{border:1px solid #ccc;padding:.2em .5em;text-align:left;vertical-align:middle}"
    ".summary th{background:#f3f3f3}"
    ".map{display:block;width:100%;max-width:1200px;height:auto}"
    ".free{fill:#f4f4f4}.pad{fill:#bbb}"
    ".seg{fill:#3b7dd8;stroke:#1d4f99;stroke-width:1px;vector-effect:non-scaling-stroke}"
    ".seg.odd{fill:#5fb35f;stroke:#2f7a2f}"
    ".edge{fill:none;stroke:#555;stroke-width:1px;vector-effect:non-scaling-stroke}"
    ".label{font-size:10px;fill:#222;text-anchor:middle}"
    ".axis{font-size:10px;fill:#555}.end{text-anchor:end}"
    ".key{display:inline-block;width:1em;height:1em;margin:0 .3em 0 1em;vertical-align:middle;border:1px solid #999}"
    ".key.seg{background:#3b7dd8}.key.pad{background:#bbb}.key.free{background:#f4f4f4}"
    ".clips td.n{text-align:right;white-space:nowrap;font-variant-numeric:tabular-nums}"
    ".name{min-width:8em;max-width:24em;overflow-wrap:anywhere}"
    ".wave{display:block;width:400px;height:48px;background:#fafafa}"
    ".w{stroke:#225;stroke-width:1;fill:none}"
    ".r{stroke:#d00;stroke-width:2;stroke-linecap:square;fill:none}"
    ".runs{color:#d00}.quiet{color:#a60}"
    ".note{display:block;font-size:.85em;color:#a60}";

// No script at all, nothing fetched, and the inline style only by its hash; the
// WAV files beside the page may load, from file:// too (Chromium counts them as
// 'self', Firefox as the file: scheme).
const char page_policy[] =
    "default-src 'none'; style-src 'sha256-yHQuJ4pubZgYO7JpwVnFvRN2GakO9YGaFRHYADoAAx0='; media-src 'self' file:; "
    "base-uri 'none'; form-action 'none'";

const char page_title[] = "rom2wav: ";
const char page_hex[] = "HEXファイル";
const char page_script[] = "vos_macスクリプト";
const char page_bits[] = "量子化ビット数";
const char page_count[] = "クリップ数";
const char page_total[] = "合計時間";
const char page_bytes[] = "イメージのバイト数";
const char page_share[] = "0x1000000に占める割合";
const char page_map[] = "メモリマップ";
const char page_zoom[] = "イメージ部分の拡大: ";
const char page_to[] = "～";
const char page_key_clip[] = "クリップ";
const char page_key_pad[] = "クリップ外のデータ(パディングなど)";
const char page_key_free[] = "未使用";
const char page_clip_list[] = "クリップ一覧";
const char page_head_number[] = "番号";
const char page_head_name[] = "名前(スクリプトのパス)";
const char page_head_address[] = "アドレス";
const char page_head_samples[] = "サンプル数";
const char page_head_rate[] = "サンプリングレート[sps]";
const char page_head_time[] = "時間";
const char page_head_level[] = "振幅";
const char page_head_wave[] = "波形";
const char page_head_play[] = "再生";
const char page_seconds[] = "秒";
const char page_byte_unit[] = "バイト";
const char page_runs[] = "最小値(0)または最大値(フルスケール)が3サンプル以上続く箇所: ";
const char page_runs_unit[] = "箇所(クリッピング)";
const char page_silent[] = "無音";
const char page_low_rate[] =
    "Chromiumは3000sps未満のメディアを再生できません(WAVファイルはこのレートのままです)";
const char page_rest_map[] =
    "メモリマップには最初の%uクリップを1つずつ示し、クリップ%u～%u(%u個)は1つの区画にまとめています。";
const char page_rest_list_head[] = "クリップ%u～%u";
const char page_rest_list[] =
    "クリップ%u～%u(%u個)は波形と再生を省き、1行に1クリップを示します: 番号、アドレス、サンプル数、"
    "サンプリングレート[sps]、時間[秒]、振幅、最小値または最大値が3サンプル以上続く箇所の数、"
    "名前(スクリプトのパス)。WAVファイルはこのページと同じフォルダにあります。";
