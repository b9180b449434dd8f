// A private X server for one test: Xvfb with one screen of the size asked, on a display
// number it picks itself (-displayfd), so tests run side by side without meeting. The server
// ends with the object.
#pragma once

#include <sys/types.h>

#include <string>

class XvfbServer {
  public:
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Running() const { return !display_.empty(); }
    const std::string& Display() const { return display_; }  // ":N"
    const std::string& Problem() const { return problem_; }  // why it is not running

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::string problem_;
};
