/*
 * Checks that SystemTerminationModel writes its two restart flags straight into the
 * SystemRestartData section it is bound to, and that its change signals come from listeners on
 * that section's fields. A repeated equal write emits nothing. After bind, only the new section
 * drives the signals, and notifyAll re-announces its current values.
 */
#include "SignalLog.h"
#include "SystemRestartData.h"
#include "SystemTerminationModel.h"

#include <gtest/gtest.h>

namespace {

using orvik::image_configuration::preferences::SystemTerminationModel;
using orvik::image_preferences::SystemRestartData;
using Log = QStringList;

TEST(SystemTermination, SettersWriteThroughAndTheSectionsListenersSignal)
{
    SystemRestartData restart;
    SystemTerminationModel model(&restart);
    SignalLog log(&model);

    model.setAfterErasure(true);
    // Writing the value already stored emits nothing, so only one afterErasureChanged appears.
    model.setAfterErasure(true);
    model.setAfterSuccessfulErasure(true);
    EXPECT_TRUE(restart.after_erasure.get());
    EXPECT_TRUE(restart.after_successful_erasure.get());
    EXPECT_EQ(log.take(), (Log{"afterErasureChanged(true)", "afterSuccessfulErasureChanged(true)"}));

    // A change made on the section directly, bypassing the model, still reaches the model's signal
    // through the section's listener.
    restart.after_erasure.set(false);
    EXPECT_EQ(log.take(), Log{"afterErasureChanged(false)"});
}

TEST(SystemTermination, NotifyAllAnnouncesTheNewlyBoundSection)
{
    SystemRestartData first;
    SystemRestartData second;
    second.after_successful_erasure.set(true);
    SystemTerminationModel model(&first);
    model.bind(&second);
    SignalLog log(&model);

    // The model no longer listens to the first section after bind, so this change is silent.
    first.after_erasure.set(true);
    EXPECT_EQ(log.take(), Log{});
    model.notifyAll();
    EXPECT_EQ(log.take(), (Log{"afterErasureChanged(false)", "afterSuccessfulErasureChanged(true)"}));
}

} // namespace
