// The name of a clip's WAV file, made from the untrusted path in its comment.
#pragma once

// Sets w_fname to w_dir/NNN_name.wav: NNN the clip's line number, name the
// comment path's last component with every byte but A-Z a-z 0-9 . - _ made '_'.
void make_w_fname();
