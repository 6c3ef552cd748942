/*
 * Tests EncryptableStringModel over an EncryptableString: an encrypted value is shown as empty
 * text, and any text the model receives is stored as plain text with the flag cleared. After bind,
 * only the newly bound string's changes are announced, as a text change followed by an encrypted
 * change.
 */
#include "EncryptableStringModel.h"
#include "SignalLog.h"

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::EncryptableStringModel;
using orvik::image_preferences::EncryptableString;
using Log = QStringList;

// Builds a string with the given stored value and flag; the value goes through its property setter
// while the flag is assigned directly.
EncryptableString secret(const std::string &value, bool encrypted)
{
    EncryptableString string("password", QString());
    string.value.set(value);
    string.encrypted = encrypted;
    return string;
}

TEST(EncryptableStringText, AnEncryptedValueShowsEmptyTextAndAPlainOneItsText)
{
    EncryptableString encrypted = secret("Q2lwaGVy", true);
    EncryptableString plain = secret("hunter2", false);
    EncryptableStringModel encryptedModel(&encrypted);
    EncryptableStringModel plainModel(&plain);

    EXPECT_EQ(encryptedModel.text(), QString());
    EXPECT_TRUE(encryptedModel.encrypted());
    EXPECT_EQ(plainModel.text(), "hunter2");
    EXPECT_FALSE(plainModel.encrypted());
}

class EncryptableStringNewText : public ::testing::TestWithParam<const char *>
{};

TEST_P(EncryptableStringNewText, ReplacesTheCiphertextWithPlainTextAndClearsTheFlag)
{
    EncryptableString string = secret("Q2lwaGVy", true);
    EncryptableStringModel model(&string);
    SignalLog log(&model);

    const QString text = QString::fromUtf8(GetParam());
    model.setText(text);
    // Whatever the old ciphertext was, the stored value becomes the new text's UTF-8 bytes, the
    // empty string included, and the text signal fires before the flag signal.
    EXPECT_EQ(string.value.get(), GetParam());
    EXPECT_FALSE(string.encrypted);
    EXPECT_EQ(log.take(), (Log{"textChanged(" + text + ")", "encryptedChanged(false)"}));
}

INSTANTIATE_TEST_SUITE_P(Texts, EncryptableStringNewText, ::testing::Values("", "hunter2", "pässwörd"));

TEST(EncryptableStringText, TheStoredTextEmitsNothingButStillClearsTheFlag)
{
    EncryptableString string = secret("Q2lwaGVy", true);
    EncryptableStringModel model(&string);
    SignalLog log(&model);

    // Writing the value already stored emits nothing, yet the flag still ends up cleared.
    model.setText("Q2lwaGVy");
    EXPECT_FALSE(string.encrypted);
    EXPECT_EQ(log.take(), Log{});
}

TEST(EncryptableStringBind, AValueChangedAfterARebindIsAnnouncedOnceAndTheOldValueIsSilent)
{
    EncryptableString first = secret("a", false);
    EncryptableString second = secret("b", false);
    EncryptableStringModel model(&first);
    model.bind(&second);
    SignalLog log(&model);

    second.value.set("c");
    first.value.set("d");
    EXPECT_EQ(log.take(), (Log{"textChanged(c)", "encryptedChanged(false)"}));
}

} // namespace
