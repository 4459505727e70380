// Qt's own dialog texts in Swedish: the standard buttons and the file dialog.
#include "launcher/Programoppsett.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTranslator>

namespace {

TEST(Programoppsett, QtsEgneTeksterErPaaSvenska) {
  QTranslator* svensk = launcher::lastSvenskQt(*QCoreApplication::instance());
  ASSERT_NE(svensk, nullptr) << "Qt's translations (qt6-translations-l10n) are not installed";

  QMessageBox boks(QMessageBox::Question, QStringLiteral("Bekräfta"), QStringLiteral("?"),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(boks.button(QMessageBox::Yes)->text().toStdString(), "&Ja");
  EXPECT_EQ(boks.button(QMessageBox::No)->text().toStdString(), "&Nej");
  EXPECT_EQ(boks.button(QMessageBox::Cancel)->text().toStdString(), "Avbryt");

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog.labelText(QFileDialog::Accept).toStdString(), "&Öppna");
  EXPECT_EQ(dialog.labelText(QFileDialog::Reject).toStdString(), "Avbryt");
  EXPECT_EQ(dialog.labelText(QFileDialog::FileName).toStdString(), "Fil&namn:");
  EXPECT_EQ(dialog.labelText(QFileDialog::FileType).toStdString(), "Filer av typen:");

  QCoreApplication::removeTranslator(svensk);
  delete svensk;
}

}  // namespace
