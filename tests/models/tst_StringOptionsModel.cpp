#include "SignalLog.h"
#include "StringOptionsModel.h"

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::StringOptionsModel;
using orvik::image_preferences::StringOptions;
using Log = QStringList;

StringOptions languages(std::optional<unsigned char> selected = std::nullopt)
{
    return StringOptions{{"de_DE", "en_US", "fr_FR"}, selected};
}

QString upper(const QString &text)
{
    return text.toUpper();
}

TEST(StringOptionsSelection, NothingSelectedReadsMinusOneAndEmptyAndClearingAgainIsSilent)
{
    StringOptions options = languages();
    StringOptionsModel model(&options);
    SignalLog log(&model);

    EXPECT_EQ(model.selectedId(), -1);
    EXPECT_EQ(model.selectedEntry(), QString());
    model.setSelectedId(-1);
    EXPECT_EQ(log.take(), Log{});
}

TEST(StringOptionsSelection, AChangeEmitsTheIndexThenTheEntryAndARepeatNothing)
{
    StringOptions options = languages();
    StringOptionsModel model(&options);
    SignalLog log(&model);

    model.setSelectedId(1);
    EXPECT_EQ(options.selected, std::optional<unsigned char>(1));
    EXPECT_EQ(log.take(), (Log{"selectedIdChanged(1)", "selectedEntryChanged(en_US)"}));

    model.setSelectedId(1);
    EXPECT_EQ(log.take(), Log{});

    model.setSelectedId(-1);
    EXPECT_EQ(options.selected, std::nullopt);
    EXPECT_EQ(log.take(), (Log{"selectedIdChanged(-1)", "selectedEntryChanged()"}));
}

class StringOptionsIndexOutsideTheList : public ::testing::TestWithParam<int>
{};

// The index is stored in 8 bits: 300 used to select 44 and -2 select 254.
TEST_P(StringOptionsIndexOutsideTheList, IsIgnoredAndLeavesTheDocumentAlone)
{
    StringOptions options = languages(2);
    StringOptionsModel model(&options);
    SignalLog log(&model);

    model.setSelectedId(GetParam());
    EXPECT_EQ(options.selected, std::optional<unsigned char>(2));
    EXPECT_EQ(log.take(), Log{});
}

INSTANTIATE_TEST_SUITE_P(Indexes, StringOptionsIndexOutsideTheList, ::testing::Values(-2, -256, 3, 44, 256, 300));

TEST(StringOptionsSelection, ReachesEveryIndexOfAListLongerThan255ThatEightBitsCanHold)
{
    StringOptions options;
    options.items.resize(300, "x");
    StringOptionsModel model(&options);

    model.setSelectedId(255);
    EXPECT_EQ(model.selectedId(), 255);
    model.setSelectedId(256);
    EXPECT_EQ(model.selectedId(), 255);
}

TEST(StringOptionsSelection, AStoredIndexBeyondTheListReadsAsIsWithAnEmptyEntry)
{
    StringOptions options = languages(7);
    StringOptionsModel model(&options);
    EXPECT_EQ(model.selectedId(), 7);
    EXPECT_EQ(model.selectedEntry(), QString());
}

struct EntryCase
{
    const char *entry;
    std::optional<unsigned char> selected;
};

class StringOptionsSelectByText : public ::testing::TestWithParam<EntryCase>
{};

TEST_P(StringOptionsSelectByText, MatchesTheFirstEqualStoredTextOrClears)
{
    StringOptions options{{"tls", "peap", "TLS", "peap"}, 2};
    StringOptionsModel model(&options, upper);
    model.setSelectedEntry(QString::fromLatin1(GetParam().entry));
    EXPECT_EQ(options.selected, GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(Texts, StringOptionsSelectByText,
                         ::testing::Values(EntryCase{"tls", 0}, EntryCase{"TLS", 2}, EntryCase{"peap", 1},
                                           EntryCase{"PEAP", std::nullopt}, EntryCase{"", std::nullopt},
                                           EntryCase{"ttls", std::nullopt}));

TEST(StringOptionsTransform, ShowsTransformedOptionsButSelectsAndReportsStoredTexts)
{
    StringOptions options = languages(0);
    StringOptionsModel model(&options, upper);
    EXPECT_EQ(model.options(), (QStringList{"DE_DE", "EN_US", "FR_FR"}));
    EXPECT_EQ(model.selectedEntry(), "de_DE");
}

TEST(StringOptionsNotifyAll, EmitsOptionsIndexAndEntryInThatOrderForTheNewlyBoundList)
{
    StringOptions first = languages(0);
    StringOptions second{{"us", "de"}, 1};
    StringOptionsModel model(&first);
    SignalLog log(&model);

    model.bind(&second);
    EXPECT_EQ(log.take(), Log{});
    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"optionsChanged([us,de])", "selectedIdChanged(1)", "selectedEntryChanged(de)"}));
}

} // namespace
