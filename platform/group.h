// An indexed group of controls: one name, one handler, members told apart by an index, as in
// cmdKey(52) to cmdKey(99). Asking for an index outside the group gives nullptr.
#pragma once

#include <array>

namespace platform {

template <typename Control, int First, int Last>
class Group {
  public:
    Control* operator()(int index) const {
        return index >= First && index <= Last ? members_[index - First] : nullptr;
    }
    void Set(int index, Control* control) {
        if (index >= First && index <= Last) members_[index - First] = control;
    }
    static constexpr int first = First;
    static constexpr int last = Last;

  private:
    std::array<Control*, Last - First + 1> members_{};
};

}  // namespace platform
