// The project's own translation sources: every text of the code translated into
// every language, with its placeholders, and nothing else.
#include "TranslationCheck.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace translationcheck;

// What lupdate finds in the code today, extracted once per run into the build tree.
const Catalogue &codeTexts()
{
    static QTemporaryDir folder(QDir::currentPath() + "/extracted-XXXXXX");
    static const Catalogue extracted =
        extractFromCode(LUPDATE, PROJECT_SOURCE_DIR, QString(TRANSLATION_CODE_FOLDERS).split(' '),
                        TRANSLATION_CODE_EXTENSIONS, folder.filePath("extracted.ts"));
    return extracted;
}

Catalogue translationSource(const QString &locale)
{
    return readCatalogue(QString(PROJECT_SOURCE_DIR "/i18n/language_%1.ts").arg(locale));
}

Catalogue onlyContext(Catalogue catalogue, const QString &context)
{
    catalogue.messages.erase(std::remove_if(catalogue.messages.begin(), catalogue.messages.end(),
                                            [&](const Message &message) { return message.context != context; }),
                             catalogue.messages.end());
    return catalogue;
}

std::vector<std::string> locales()
{
    std::vector<std::string> names;
    for (const QString &locale : QString(TRANSLATION_LOCALES).split(','))
        names.push_back(locale.toStdString());
    return names;
}

class TranslationSource : public ::testing::TestWithParam<std::string>
{
protected:
    static QString locale() { return QString::fromStdString(GetParam()); }
};

TEST_P(TranslationSource, TranslatesEveryTextOfTheCodeWithItsPlaceholders)
{
    const QStringList found = problems(translationSource(locale()), codeTexts());
    EXPECT_TRUE(found.isEmpty()) << found.size() << " problems:\n" << found.join('\n').toStdString();
}

// The language switch names each language in its own words, in every language.
TEST_P(TranslationSource, NamesEveryLanguage)
{
    const QString context = "AvailableLocaleList";
    const Catalogue code = onlyContext(codeTexts(), context);
    ASSERT_TRUE(code.error.isEmpty()) << code.error.toStdString();
    ASSERT_EQ(code.messages.size(), static_cast<int>(locales().size()));

    const QStringList found = problems(onlyContext(translationSource(locale()), context), code);
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, TranslationSource, ::testing::ValuesIn(locales()),
                         [](const auto &info) { return info.param; });

} // namespace
