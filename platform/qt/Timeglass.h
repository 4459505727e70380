#pragma once
// The hourglass cursor of long commands.
namespace platform {

// The hourglass for the life of the scope. vis(false) shows the normal cursor (while a message or
// a dialog is on the screen, or when the command is done), vis(true) brings the hourglass back.
class Timeglass {
 public:
  Timeglass() { vis(true); }
  ~Timeglass() { vis(false); }
  Timeglass(const Timeglass&) = delete;
  Timeglass& operator=(const Timeglass&) = delete;

  void vis(bool timeglass);

 private:
  bool vist_ = false;
};

}  // namespace platform
