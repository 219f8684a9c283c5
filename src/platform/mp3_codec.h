#pragma once
// MP3 through libmpg123, gapless (encoder delay and padding removed), to
// 44.1 kHz stereo float. Registered with the decoder formats at start.

#include "platform/decoder.h"

namespace plat {

DecoderFormat mp3DecoderFormat();

}  // namespace plat
