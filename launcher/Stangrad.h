#pragma once
// The row at the foot of the launcher's small windows: one "&Stäng" button to the right that
// closes the window.
class QDialog;
class QHBoxLayout;

namespace launcher {

QHBoxLayout* stangrad(QDialog* vindu);

}  // namespace launcher
