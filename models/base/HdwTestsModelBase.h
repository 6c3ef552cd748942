#pragma once

#include "EnablableModelBase.h"
#include "HdwTestModel.h"

#include <QObject>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace orvik::image_configuration {

// The base of a model of a whole hardware-test section. When the user switches
// the section off, each test's state is kept in the dynamic property
// "previousEnabled" of its model and every test that is not required goes off;
// when the user switches it on again, those states come back.
//
// Only the user's switch does this. The section's switch changing by any other
// road (a load and the refresh after it, a document rule) leaves every test as
// it is, so a document that comes with the section off is saved unchanged.
template <typename T>
class HdwTestsModelBase : public EnablableModelBase<T>
{
public:
    HdwTestsModelBase(T *data, std::function<void()> enabledCallback)
        : EnablableModelBase<T>(data, std::move(enabledCallback))
    {
    }

    // Hides the plain switch of the base: this one is the user's.
    void setEnabled(bool enabled)
    {
        if (enabled == this->enabled())
            return;
        EnablableModelBase<T>::setEnabled(enabled);
        if (enabled)
            restoreTests();
        else
            switchTestsOff();
    }

    void bind(T *newData) override
    {
        EnablableModelBase<T>::bind(newData);
        m_enabledSaved = false;
    }

protected:
    // A test's model as the page knows it, and the flags it is switched by.
    struct Test
    {
        QObject *model;
        preferences::HdwTestModel *flags;
    };

    virtual std::vector<Test> tests() = 0;

private:
    void switchTestsOff()
    {
        const std::vector<Test> all = tests();
        for (const Test &test : all)
            test.model->setProperty("previousEnabled", test.flags->enabled());
        m_enabledSaved = true;
        for (const Test &test : all)
            switchTest(test, false);
    }

    // Without a switch-off since the last bind there is nothing to restore.
    void restoreTests()
    {
        if (!m_enabledSaved)
            return;
        for (const Test &test : tests())
            switchTest(test, test.model->property("previousEnabled").toBool());
    }

    // Only a test in the other state is written: a required test that a
    // document keeps off is left as it came.
    static void switchTest(const Test &test, bool enabled)
    {
        if (test.flags->enabled() != enabled)
            test.flags->setEnabled(enabled);
    }

    bool m_enabledSaved = false;
};

} // namespace orvik::image_configuration
