// One QApplication for the whole test program: widgets, sound effects and message boxes need it.
// Test programs without the window runtime link this file; those with it use rt_ui_testing.
#include <QApplication>
#include <gtest/gtest.h>

namespace {
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = { name, nullptr };
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplication);
} // namespace
