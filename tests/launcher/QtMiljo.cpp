// One QApplication for the whole test program, offscreen (ctest sets QT_QPA_PLATFORM).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

namespace {

class QtMiljo : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char navn[] = "launcher_tests";
    static char* argv[] = {navn, nullptr};
    app_ = new QApplication(argc, argv);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kMiljo = ::testing::AddGlobalTestEnvironment(new QtMiljo);

}  // namespace
