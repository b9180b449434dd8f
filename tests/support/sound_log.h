// Records every sound the program plays, by name ("ding", "uhoh", "tada", or "other"), with
// its wait flag. Installed as the sound observer for the log's lifetime.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct PlayedSound {
    std::string name;
    int waitFlag;
    friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
    friend void PrintTo(const PlayedSound& sound, std::ostream* out) {
        *out << sound.name << "/" << sound.waitFlag;
    }
};

class SoundLog {
  public:
    SoundLog();  // knows the shipped sounds by their bytes
    ~SoundLog();
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    const std::vector<PlayedSound>& played() const { return played_; }
    std::vector<std::string> Names() const;
    void Clear() { played_.clear(); }

  private:
    std::vector<PlayedSound> played_;
    std::string ding_, uhoh_, tada_;
};
