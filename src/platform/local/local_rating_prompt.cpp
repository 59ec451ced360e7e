/*
 * Counts launches and at set intervals raises a dialog whose buttons each store an answer and
 * report it. create must come first: it loads the stored count and answer, and countLaunch does
 * nothing without its listener. countLaunch saves, then due decides whether show runs once the
 * current event is over.
 */
#include "platform/local/local_rating_prompt.h"

#include <algorithm>

#include "platform/local/answers.h"

namespace sevenlock {
namespace {

constexpr std::string_view slot = "rating";
/// Keeps a count from a damaged slot within an int.
constexpr double mostLaunches = 1e9;

}  // namespace

void LocalRatingPrompt::create(Config config, Listener listener) {
    config_ = std::move(config);
    listener_ = std::move(listener);
    SlotData data = services_.storage.read(slot);
    // The clamp comes before the cast, since a double outside an int's range has no defined
    // conversion.
    if (const auto* launches = data["launches"].as<double>()) {
        launches_ = static_cast<int>(std::clamp(*launches, 0.0, mostLaunches));
    }
    if (const auto* answer = data["answer"].as<std::string>()) answer_ = *answer;
}

void LocalRatingPrompt::countLaunch() {
    if (!listener_) return;
    ++launches_;
    save();
    if (due()) answerSoon(stage_, [this] { show(); });
}

// With 3 grace launches, a period of 5 and at most 2 prompts, launches 8 and 13 are due, but 18 is
// not, as 15 / 5 is 3. A limit of 0 means none, and "later" does not stop further prompts.
bool LocalRatingPrompt::due() const {
    if (answer_ == "rate" || answer_ == "never") return false;
    const int counted = launches_ - config_.graceLaunches;
    const int period = std::max(config_.launchesPerPrompt, 1);
    return counted > 0 && counted % period == 0 &&
           (config_.mostPrompts == 0 || counted / period <= config_.mostPrompts);
}

void LocalRatingPrompt::show() {
    if (dialog_) return;
    dialog_ = stage_.root().add("ads/rating");
    dialog_->child("title").setText(config_.title);
    dialog_->child("message").setText(config_.message);
    offer("rate", config_.rateLabel, Notice::rate);
    offer("later", config_.laterLabel, Notice::later);
    offer("never", config_.neverLabel, Notice::never);
    listener_(Notice::displayed);
}

void LocalRatingPrompt::offer(std::string_view button, const std::string& label, Notice answer) {
    Clip& clip = dialog_->child(button);
    clip.child("label").setText(label);
    dialog_->onClick(clip, [this, &clip, answer] {
        // Stored before the listener hears of it, so that a launch counted from there already goes
        // by the new answer.
        answer_ = clip.name();
        save();
        dialog_->remove();
        if (answer == Notice::rate) openStorePage();
        listener_(answer);
    });
}

void LocalRatingPrompt::save() {
    services_.storage.write(slot, {{"launches", launches_}, {"answer", answer_}});
}

}  // namespace sevenlock
