#include <gtest/gtest.h>

#include "base/Exception.h"

namespace {

struct MessageCase {
    int code;
    const char* message;
};

const MessageCase messageCases[] = {
    {2, "ﾌｧｲﾙが見つかりません"},
    {3, "不正なﾌｧｲﾙ名です"},
    {4, "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます"},
    {5, "ﾌｧｲﾙへのｱｸｾｽが拒否されました"},
    {100, "ﾌｧｲﾙの末尾以降を読み込みました"},
    {101, "ﾃﾞｨｽｸがいっぱいです"},
    {106, "入力値が数値ではありません"},
    {32, "I/O ｴﾗｰ (32)"},
    {0, "I/O ｴﾗｰ (0)"},
    {1, "I/O ｴﾗｰ (1)"},
    {-5, "I/O ｴﾗｰ (-5)"},
    {2147483647, "I/O ｴﾗｰ (2147483647)"},
};

TEST(IoError, MessageForEveryCode) {
    for (const MessageCase& row : messageCases) {
        EXPECT_EQ(IoErrorMessage(row.code), row.message) << "code " << row.code;
        EInOutError error(row.code);
        EXPECT_EQ(error.ErrorCode, row.code);
        EXPECT_STREQ(error.what(), row.message);
    }
}

// A port's code ends the action only when it is a failure.
TEST(IoError, CheckIoThrowsTheCodeOfAFailure) {
    EXPECT_NO_THROW(CheckIo(0));
    for (int code : {2, 32, ErrorDiskFull, -5}) {
        try {
            CheckIo(code);
            ADD_FAILURE() << "no error for " << code;
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, code);
            EXPECT_EQ(error.Message, IoErrorMessage(code));
        }
    }
}

// The messages are code page 932 bytes: ｴﾗｰ is three half-width katakana.
TEST(IoError, OtherCodesAreFormattedInCodePage932) {
    EXPECT_EQ(IoErrorMessage(32), std::string("I/O \xB4\xD7\xB0 (32)"));
}

}  // namespace
