#include "platform/local/answers.h"

namespace sevenlock {

void answerSoon(Stage& stage, Callback answer) {
    stage.root().after(1ms, std::move(answer));
}

/// An interval that ends itself, because endless retries by one-shot delays would never let the stage settle.
void reportFailure(Stage& stage, Callback report) {
    const auto timer = std::make_shared<TimerId>();
    *timer = stage.root().every(1s, [&stage, timer, report = std::move(report)] {
        stage.root().cancel(*timer);
        report();
    });
}

}  // namespace sevenlock
