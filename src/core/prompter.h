// How logic asks the user a question or tells a message: the GUI answers with the three message
// dialogs, tests and the command-line tool with a scripted prompter.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace quillet {

enum class DialogResult { Yes, No, Cancel, OK };

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual DialogResult ConfirmDialog(const std::string& message, bool withCancel) = 0;
  virtual void InformDialog(const std::string& message) = 0;
  virtual void ErrorDialog(const std::string& message) = 0;
};

// Records every message and answers confirmations from a prepared list (No when it runs out).
class ScriptedPrompter : public Prompter {
 public:
  enum class Kind { Confirm, Inform, Error };
  struct Message {
    Kind kind;
    std::string text;
    bool withCancel = false;
  };

  explicit ScriptedPrompter(std::deque<DialogResult> answers = {}) : answers_(std::move(answers)) {}

  DialogResult ConfirmDialog(const std::string& message, bool withCancel) override {
    messages_.push_back({Kind::Confirm, message, withCancel});
    if (answers_.empty()) return DialogResult::No;
    const DialogResult answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  void InformDialog(const std::string& message) override { messages_.push_back({Kind::Inform, message}); }
  void ErrorDialog(const std::string& message) override { messages_.push_back({Kind::Error, message}); }

  void Answer(DialogResult answer) { answers_.push_back(answer); }
  const std::vector<Message>& Messages() const { return messages_; }

 private:
  std::deque<DialogResult> answers_;
  std::vector<Message> messages_;
};

}  // namespace quillet
