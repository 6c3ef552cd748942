// Whether the open image holds unsaved edits: nothing after a load or a save,
// something after an edit, nothing again once the edit is undone; secrets
// count by their text, so a document with plain secrets does not look edited
// at every comparison.
#include "ControllerTestSupport.h"
#include "FullDocuments.h"
#include "Model.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace controllertest;

namespace {

// Comparisons wait for a burst of changes to end: the events are run until
// the state asked for is reached, or for at most ten seconds.
bool becomes(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// One more settled comparison: a change to the description and back. After
// it the state shows every earlier change too.
bool settledUnmodified(orvik::image_configuration::Model &model)
{
    const QString description = model.description();
    model.setDescription(description + QStringLiteral(" (probe)"));
    if (!becomes([&] { return model.modified(); }))
        return false;
    model.setDescription(description);
    return becomes([&] { return !model.modified(); });
}

struct FullImage
{
    std::string kind;
    bool plainSecrets;
};

std::ostream &operator<<(std::ostream &out, const FullImage &image)
{
    return out << image.kind << (image.plainSecrets ? " plain" : " sealed");
}

class UnsavedChangesOfFullImage : public ControllerWithImage, public ::testing::WithParamInterface<FullImage>
{
protected:
    std::string loadFull()
    {
        const auto &kind = fulldocuments::kind(GetParam().kind);
        const auto &parts = fulldocuments::parts();
        ImageContent content(GetParam().plainSecrets ? fulldocuments::plainPreferences(kind)
                                                     : fulldocuments::preferences(kind),
                             parts.networkCertificate, parts.signingKey);
        content.signingKeyRoom = parts.signingKeyRoom;
        content.flexDir = parts.flexDir;
        return loadImage(content);
    }
};

} // namespace

TEST_P(UnsavedChangesOfFullImage, LoadedImageHoldsNoneUntilAnEditAndNoneOnceItIsUndone)
{
    const std::string path = loadFull();
    ASSERT_TRUE(model.hasImage());
    EXPECT_EQ(model.imageUrl(), url(path));
    EXPECT_FALSE(model.modified());
    // Every model's re-announcement after the load has been compared by now.
    EXPECT_TRUE(settledUnmodified(model));

    const bool afterBoot = model.cdEject()->afterBoot();
    model.cdEject()->setAfterBoot(!afterBoot);
    EXPECT_TRUE(becomes([&] { return model.modified(); }));
    model.cdEject()->setAfterBoot(afterBoot);
    EXPECT_TRUE(becomes([&] { return !model.modified(); }));

    // A model reached through another one's property counts as well.
    auto *signature = model.report()->customSignature();
    const bool signatureEnabled = signature->enabled();
    signature->setEnabled(!signatureEnabled);
    EXPECT_TRUE(becomes([&] { return model.modified(); }));
    signature->setEnabled(signatureEnabled);
    EXPECT_TRUE(becomes([&] { return !model.modified(); }));
}

TEST_P(UnsavedChangesOfFullImage, SavedImageHoldsNone)
{
    loadFull();
    QSignalSpy finished(&model, &orvik::image_configuration::Model::saveFinished);
    model.setDescription(QStringLiteral("Bench 9"));
    ASSERT_TRUE(becomes([&] { return model.modified(); }));

    const std::string copy = dir.file("copy.iso");
    EXPECT_EQ(saveAs(copy), savedAs(copy));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toBool(), true);
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(model.imageUrl(), url(copy));
    EXPECT_TRUE(settledUnmodified(model));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnsavedChangesOfFullImage,
                         ::testing::Values(FullImage{"3.5", false}, FullImage{"4.4", false}, FullImage{"4.10", false},
                                           FullImage{"verification-4.10", false}, FullImage{"4.10", true}),
                         [](const auto &info) {
                             std::string name = info.param.kind + (info.param.plainSecrets ? "Plain" : "Sealed");
                             for (char &c : name)
                                 if (c == '.' || c == '-')
                                     c = '_';
                             return name;
                         });

class UnsavedChanges : public ControllerWithImage
{};

TEST_F(UnsavedChanges, NoImageHoldsNone)
{
    model.setDescription(QStringLiteral("typed before any load"));
    EXPECT_FALSE(model.modified());
    EXPECT_EQ(model.imageUrl(), QUrl());
}

// A refused save leaves the edits marked as unsaved and says so.
TEST_F(UnsavedChanges, RefusedSaveKeepsThemUnsaved)
{
    loadImage(ImageContent(preferencesXml("4.10")));
    QSignalSpy finished(&model, &orvik::image_configuration::Model::saveFinished);
    model.setDescription(QStringLiteral("Bench 10"));
    ASSERT_TRUE(becomes([&] { return model.modified(); }));
    saveAs(dir.file("missing-folder/copy.iso"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toBool(), false);
    EXPECT_TRUE(model.modified());
}

// What else a save writes counts too: a new report-signing key.
TEST_F(UnsavedChanges, NewKeyIsOne)
{
    loadImage(ImageContent(preferencesXml("4.10")));
    ASSERT_TRUE(settledUnmodified(model));
    model.generateReportSignatureKey(QStringLiteral("Bench"), url(dir.path()));
    EXPECT_TRUE(becomes([&] { return model.modified(); }));
}
