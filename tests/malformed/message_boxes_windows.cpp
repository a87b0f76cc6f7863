// SPDX-License-Identifier: GPL-2.0-or-later
#include <mutex>
#include <vector>

#include "automation/dialog_person.h"
#include "message_boxes.h"

// A person who answers every message box of the thread with its first
// button and keeps what it said; other dialogs are left alone.
struct MessageBoxes::Watch {
  mutable std::mutex lock;
  std::vector<std::string> texts;
  DialogPerson person{[this](DialogPerson& at) { Answer(at); }};

  void Answer(DialogPerson& at) {
    for (HWND box = at.NextDialog(); box; box = at.NextDialog()) {
      HWND button = at.FirstButton(box);
      if (!button) continue;
      std::string text = at.MessageBoxText(box);
      {
        std::lock_guard<std::mutex> held(lock);
        texts.push_back(text);
      }
      at.Click(button);
    }
  }
};

MessageBoxes::MessageBoxes() : watch_(std::make_unique<Watch>()) { watch_->person.Start(); }

MessageBoxes::~MessageBoxes() { watch_->person.Stop(); }

int MessageBoxes::Count() const {
  std::lock_guard<std::mutex> held(watch_->lock);
  return int(watch_->texts.size());
}

std::string MessageBoxes::Text(int index) const {
  std::lock_guard<std::mutex> held(watch_->lock);
  return index >= 0 && index < int(watch_->texts.size()) ? watch_->texts[index] : "";
}
