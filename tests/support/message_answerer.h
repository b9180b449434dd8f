// Answers the modal message boxes the program opens: while it lives, each QMessageBox that
// becomes the active modal widget is recorded (text, title, icon) and closed with OK, so a
// test can go on as a parent who read the message would.
#pragma once

#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

struct SeenMessage {
    std::string text;
    std::string title;
    QMessageBox::Icon icon;
};

class MessageAnswerer {
  public:
    MessageAnswerer();
    ~MessageAnswerer();
    MessageAnswerer(const MessageAnswerer&) = delete;
    MessageAnswerer& operator=(const MessageAnswerer&) = delete;

    const std::vector<SeenMessage>& seen() const { return seen_; }

  private:
    QTimer timer_;
    std::vector<SeenMessage> seen_;
};
