// The console texts that no test can provoke end to end (a close or ftell that
// fails on a file already read), checked against their UTF-8 wording.
#include <gtest/gtest.h>

#include "../text/messages.hpp"
#include "tool_run.hpp"

namespace {

TEST(Messages, FailuresNoRunCanProvoke) {
    EXPECT_EQ(std::string(msg_wav_close), cp932("入力ﾌｧｲﾙ(WAV)のclose()ｴﾗｰ fname:%s errno:%d\n"));
    EXPECT_EQ(std::string(msg_wav_ftell), cp932("入力ﾌｧｲﾙ(WAV)のftell()ｴﾗｰ fname:%s errno:%d\n"));
    EXPECT_EQ(std::string(msg_list_close),
              cp932("入力ﾌｧｲﾙ(WAVﾌｧｲﾙﾊﾟｽ名ﾘｽﾄ)のclose()ｴﾗｰ fname:%s errno:%d\n"));
}

}  // namespace
