/*
 * Plays back a prepared script in place of real dialogs. Each override first appends a Call to
 * `calls`; all but message() then take the front of the answer queue for their kind through
 * next_answer(). The parent is ignored, so no window is needed. Opening and saving files share one
 * queue, so their answers must be listed in the order the program asks.
 */
#include "platform/scripted_dialogs.h"

namespace tarvelo {
namespace {

// Answer is deduced from both the queue and `cancelled`, so the two types must agree exactly; that
// is why callers pass a typed empty optional and not std::nullopt.
template <typename Answer>
Answer next_answer(std::deque<Answer>& answers, Answer cancelled, int& unanswered)
{
    // Calling front() on an empty deque is undefined, so this test has to come first.
    if (answers.empty()) {
        ++unanswered;
        return cancelled;
    }
    // The answer is moved out before pop_front() destroys its slot. With {true, false} queued, the
    // first call returns true and leaves {false}.
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

bool ScriptedDialogs::question(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                               bool right_to_left)
{
    // Call is filled by position, so a field added in its middle would shift the values in every
    // override.
    calls.push_back({"question", text, title, icon, right_to_left, {}, {}, {}});
    return next_answer(question_answers, false, unanswered);
}

void ScriptedDialogs::message(QWidget*, const QString& text, const QString& title, MessageIcon icon)
{
    calls.push_back({"message", text, title, icon, false, {}, {}, {}});
}

SaveChoice ScriptedDialogs::save_question(QWidget*, const SaveQuestion& question)
{
    calls.push_back({"save_question", question.text, question.title, MessageIcon::warning, false, {},
                     {question.save, question.discard, question.cancel}, {}});
    return next_answer(save_answers, SaveChoice::cancel, unanswered);
}

std::optional<QString> ScriptedDialogs::open_file(QWidget*, const QString& filter, const QString& start)
{
    calls.push_back({"open_file", filter, {}, MessageIcon::none, false, {}, {}, start});
    return next_answer(file_answers, std::optional<QString>(), unanswered);
}

std::optional<QString> ScriptedDialogs::save_file(QWidget*, const QString& filter, const QString& default_extension,
                                                  const QString& start)
{
    calls.push_back({"save_file", filter, {}, MessageIcon::none, false, default_extension, {}, start});
    return next_answer(file_answers, std::optional<QString>(), unanswered);
}

std::optional<int32_t> ScriptedDialogs::colour(QWidget*, int32_t initial, bool)
{
    // The initial colour is recorded as decimal text, so 255 becomes "255"; the full-panel flag is
    // not recorded.
    calls.push_back({"colour", QString::number(initial), {}, MessageIcon::none, false, {}, {}, {}});
    return next_answer(colour_answers, std::optional<int32_t>(), unanswered);
}

std::optional<FontDescription> ScriptedDialogs::font(QWidget*, const FontDescription& initial)
{
    calls.push_back({"font", initial.face, {}, MessageIcon::none, false, {}, {}, {}});
    return next_answer(font_answers, std::optional<FontDescription>(), unanswered);
}

bool ScriptedDialogs::printer(QWidget*, QPrinter& printer)
{
    calls.push_back({"printer", {}, {}, MessageIcon::none, false, {}, {}, {}});
    // The answer is itself a function that sets up the caller's printer. The cancelled value is an
    // empty function, which would throw if called, hence the test before the call.
    auto set_up = next_answer(printer_answers, std::function<bool(QPrinter&)>(), unanswered);
    return set_up && set_up(printer);
}

bool ScriptedDialogs::show_folder(const QString& folder)
{
    calls.push_back({"show_folder", folder, {}, MessageIcon::none, false, {}, {}, {}});
    return next_answer(show_folder_answers, false, unanswered);
}

std::vector<ScriptedDialogs::Call> ScriptedDialogs::calls_of(const QString& kind) const
{
    std::vector<Call> found;
    for (const Call& call : calls)
        if (call.kind == kind)
            found.push_back(call);
    return found;
}

}  // namespace tarvelo
