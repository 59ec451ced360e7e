// The benchmark's figures for the running game, at 1600 × 960 on a virtual screen. `make bench` runs it.

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "bench/shown_player.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/lookahead.h"
#include "platform/picture_pack.h"
#include "playtest/guide.h"
#include "support/real_game.h"

namespace sevenlock {
namespace {

/// A line of a process's status that counts kilobytes.
double megabytes(pid_t process, const std::string& name) {
    const std::string status = readFile(fmt::format("/proc/{}/status", process));
    return std::stod(status.substr(status.find(name + ':') + name.size() + 1)) / 1024;
}

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

std::string fullScreenPicture() {
    for (const Placement& placement : sharedArt().find("level2/backdrop_main")->placements) {
        if (placement.picture != nullptr) return PicturePack(assetsFolder()).read(placement.picture->file);
    }
    throw std::runtime_error("no picture for the bare window");
}

/// Gives the bare window's peak memory.
double reportLaunch() {
    const ScratchFolder folder;
    folder.write("picture.webp", fullScreenPicture());
    const std::string picture = folder / "picture.webp";
    std::vector<double> bare;
    std::vector<double> ours;
    double bareMemory = 0;
    for (int round = 0; round < 11; ++round) {
        for (std::vector<double>* times : {&bare, &ours}) {
            RealGame game;
            const auto start = Clock::now();
            if (times == &bare) {
                game.process.emplace(
                    std::vector<std::string>{"env", "DISPLAY=" + game.screen.name(), BARE_PROGRAM, picture});
            } else {
                game.launch();
            }
            while (game.screen.blank()) std::this_thread::sleep_for(1ms);
            times->push_back(Milliseconds(Clock::now() - start).count());
            if (times == &bare) bareMemory = megabytes(game.process->id(), "VmHWM");
        }
    }
    fmt::print("launch to first frame, median of 11: {:.0f} ms; the bare window {:.0f} ms; {:.2f} times\n",
               quantile(ours, 0.5), quantile(bare, 0.5), quantile(ours, 0.5) / quantile(bare, 0.5));
    return bareMemory;
}

double percentOfACore(pid_t process) {
    const auto running = [process] {
        double nanoseconds = 0;
        for (const auto& thread :
             std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
            nanoseconds += std::stod(readFile(thread.path() / "schedstat"));
        }
        return nanoseconds;
    };
    std::this_thread::sleep_for(3s);
    const double before = running();
    std::this_thread::sleep_for(10s);
    return (running() - before) / 10e9 * 100;
}

void reportIdle() {
    RealGame game;
    game.launch({}, "none");
    game.goToMenu();
    game.openLevel(2);
    for (const char* path : {"play_btn", "next_btns"}) game.click(path);
    const double shown = percentOfACore(game.process->id());
    game.screen.hideWindows();
    fmt::print("idle in a still room, without audio: {:.2f}% of a core; hidden {:.2f}%\n", shown,
               percentOfACore(game.process->id()));
}

std::string traceOf(const std::string& script) {
    Player player;
    player.run(script);
    return player.trace();
}

/// In a process of its own, for the sake of its peak memory, which it writes first. What held frames back
/// goes to a file of its own, a line for each picture, with tabs between the fields.
void measureLevel(int level, const std::string& file) {
    ShownPlayer shown;
    shown.play(traceOf(fmt::format("start {}\nfinish", level)));
    std::ofstream out(file);
    out << megabytes(::getpid(), "VmHWM") << '\n';
    for (const auto& [own, fill, held, line] : shown.frames)
        out << own << ' ' << fill << ' ' << held << ' ' << line << '\n';
    std::ofstream late(file + ".late");
    for (const ShownPlayer::Late& picture : shown.late) {
        late << fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{:.0f}\t{:.0f}\t{:.0f}\n", picture.frame, picture.clip,
                            picture.file, picture.pixels, static_cast<int>(picture.picture.cause),
                            picture.picture.rank, picture.picture.expected.count(),
                            picture.picture.decoding.count(), picture.sinceInput);
    }
}

/// The frames that a clip held back for one cause, and what was known of its pictures then.
struct Stalls {
    int frames = 0;
    int stalls = 0;
    std::size_t lastFrame = 0;
    std::vector<double> ranks;
    std::vector<double> expected;
    std::vector<double> decoding;
    std::vector<double> sinceInput;
    int pixels = 0;
};

constexpr const char* causeNames[] = {"not expected", "expected too far down to fit", "queued",
                                      "being decoded", "dropped after decoding"};

/// Which clips held frames back, and why, from the files of `measureLevel`.
void reportLateness(const ScratchFolder& results, const std::vector<int>& levels) {
    std::map<std::pair<std::string, int>, Stalls> byClip;
    std::map<int, int> causes;
    int stalls = 0;
    for (const int level : levels) {
        std::ifstream in(results / (std::to_string(level) + ".late"));
        std::optional<std::size_t> lastFrame;
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> fields;
            for (const std::string_view field : split(line, "\t")) fields.emplace_back(field);
            const std::size_t frame = std::stoul(fields.at(0));
            const int cause = std::stoi(fields.at(4));
            if (!lastFrame || frame > *lastFrame + 1) ++stalls;
            if (lastFrame != frame) ++causes[cause];
            lastFrame = frame;
            Stalls& entry = byClip[{fmt::format("level {} {}", level, fields.at(1)), cause}];
            if (entry.frames > 0 && entry.lastFrame == frame) continue;
            if (entry.frames == 0 || frame > entry.lastFrame + 1) ++entry.stalls;
            entry.lastFrame = frame;
            ++entry.frames;
            entry.ranks.push_back(std::stod(fields.at(5)));
            entry.expected.push_back(std::stod(fields.at(6)));
            entry.decoding.push_back(std::stod(fields.at(7)));
            entry.sinceInput.push_back(std::stod(fields.at(8)));
            entry.pixels = std::max(entry.pixels, std::stoi(fields.at(3)));
        }
    }
    if (byClip.empty()) return;
    std::string summary;
    for (const auto& [cause, frames] : causes) summary += fmt::format("; {} {}", causeNames[cause], frames);
    fmt::print("  in {} stalls. The frames by the cause of their first late picture{}\n", stalls, summary);
    fmt::print("  the clips that held back the most (median figures; ranked among the pictures expected):\n");
    std::vector<std::pair<std::pair<std::string, int>, Stalls>> worst(byClip.begin(), byClip.end());
    std::ranges::stable_sort(worst, std::greater{}, [](const auto& entry) { return entry.second.frames; });
    worst.resize(std::min<std::size_t>(worst.size(), 30));
    for (const auto& [key, entry] : worst) {
        fmt::print(
            "  {}: {} frames in {} stalls, {}; ranked {:.0f}, expected for {:.0f} ms, decoded for {:.0f} ms, "
            "{:.0f} ms after input; {:.1f} MB\n",
            key.first, entry.frames, entry.stalls, causeNames[key.second], quantile(entry.ranks, 0.5),
            quantile(entry.expected, 0.5), quantile(entry.decoding, 0.5), quantile(entry.sinceInput, 0.5),
            entry.pixels * 4.0 / megabyte);
    }
}

/// The levels are played in real time, so several at once. Each gets four cores, as a phone has: the game's
/// thread, two that decode pictures ahead, and one for the screen. With fewer, the figure for a frame
/// measures the levels' fight for a core rather than the game.
void measureLevels(const ScratchFolder& results, const std::vector<int>& levels) {
    std::list<Process> running;
    const auto awaitOldest = [&running] {
        while (running.front().id() != 0) running.front().wait();
        running.pop_front();
    };
    for (const int level : levels) {
        if (running.size() == std::max(1U, std::thread::hardware_concurrency() / 4)) awaitOldest();
        running.emplace_back(std::vector<std::string>{std::filesystem::read_symlink("/proc/self/exe"),
                                                      std::to_string(level),
                                                      results / std::to_string(level)});
    }
    while (!running.empty()) awaitOldest();
}

void reportLevels(double bareMemory, const std::vector<int>& levels) {
    const ScratchFolder results;
    measureLevels(results, levels);
    std::vector<double> ownWork;
    std::vector<double> filling;
    double peak = 0;
    int heldBack = 0;
    std::string byLevel;
    // The frame of the most own work, and where in its level's walkthrough it came.
    ShownPlayer::FrameTimes worst{};
    int worstLevel = 0;
    for (const int level : levels) {
        const int before = heldBack;
        std::ifstream in(results / std::to_string(level));
        double memory = 0;
        if (!(in >> memory)) throw std::runtime_error(numbered("no figures for level ", level));
        peak = std::max(peak, memory);
        for (ShownPlayer::FrameTimes frame{};
             in >> frame.ownWork >> frame.filling >> frame.heldBack >> frame.line;) {
            if (frame.ownWork > worst.ownWork) {
                worst = frame;
                worstLevel = level;
            }
            ownWork.push_back(frame.ownWork);
            filling.push_back(frame.filling);
            heldBack += frame.heldBack ? 1 : 0;
        }
        byLevel += fmt::format("{}{} in level {}", byLevel.empty() ? "" : ", ", heldBack - before, level);
    }
    fmt::print("own work per frame, {} frames: 99% under {:.2f} ms, the worst {:.1f} ms\n", ownWork.size(),
               quantile(ownWork, 0.99), quantile(ownWork, 1));
    if (worstLevel != 0) {
        const auto lines = linesOf(traceOf(fmt::format("start {}\nfinish", worstLevel)));
        const auto at = std::ranges::find(lines, worst.line, &Line::number);
        fmt::print("  the worst in level {}, after line {} of its walkthrough's trace: {}\n", worstLevel,
                   worst.line, at != lines.end() ? at->text : "");
    }
    fmt::print("frames held back for a picture to be decoded: {}; {}\n", heldBack, byLevel);
    reportLateness(results, levels);
    fmt::print("filling those frames without a GPU: half under {:.1f} ms, 99% under {:.1f} ms\n",
               quantile(filling, 0.5), quantile(filling, 0.99));
    fmt::print("peak memory in the largest level: {:.0f} MB; the bare window {:.0f} MB; {:.0f} MB above\n",
               peak, bareMemory, peak - bareMemory);
}

void reportVisits() {
    const std::vector<int> levels = levelsWithWalkthroughs();
    Player player;
    Window window("Sevenlock");
    Renderer renderer(window.canvas(), assetsFolder());
    std::string sizes;
    for (std::size_t visit = 1; visit <= 8 * levels.size(); ++visit) {
        player.start(levels[visit % levels.size()]);
        renderer.show(player.stage());
        std::this_thread::sleep_for(300ms);
        if (visit % levels.size() == 0) sizes += fmt::format(" {:.0f}", megabytes(::getpid(), "VmRSS"));
        player.run("tap hm_btn \n tap hmeyes_Btn");
    }
    fmt::print("memory after each of 8 rounds through the {} levels:{} MB\n", levels.size(), sizes);
}

/// A clip whose pictures the list left out, and how few steps away it had them.
struct Unplanned {
    int frames = 0;
    int fewestSteps = -1;  ///< -1 if it never listed them.
    double megabytes = 0;
};

/// A level played without a window, with the pictures decoded as fast as the decoders go, in the order of the
/// list, at the pace of `ShownPlayer`: the frames that would still wait are those whose pictures the list
/// ranked too far down to fit the budgets, or too low to be decoded by the time they show. It takes a second,
/// where `measureLevel` takes minutes, so it is the quick test of a change to the order.
void reportPlan(int level) {
    Player player;
    Lookahead lookahead;
    LruCache<int, bool> decoded(pictureBudget + smallPictureBudget);
    // What the last list chose that is not decoded yet, in its order, and what the decoders have done of
    // the first.
    std::deque<const Picture*> queue;
    double decodedBytes = 0;
    std::vector<const Picture*> shown;
    int wayChanges = -1;
    std::vector<Likely> lastList;
    std::map<std::string, Unplanned> byClip;
    int frames = 0;
    int heldBack = 0;
    // As in `measureLevel`, the first room comes unseen, with a second to decode it.
    bool counts = false;
    const auto decodeFor = [&](Player::Duration time) {
        decodedBytes += static_cast<double>(time.count()) *
                        (PictureCache::decoders * PictureCache::decodedInAMillisecond);
        while (!queue.empty() && decodedBytes >= static_cast<double>(PictureCache::bytesOf(*queue.front()))) {
            decodedBytes -= static_cast<double>(PictureCache::bytesOf(*queue.front()));
            if (!decoded.contains(queue.front()->id))
                decoded.insert(queue.front()->id, true, PictureCache::bytesOf(*queue.front()));
            queue.pop_front();
        }
        if (queue.empty()) decodedBytes = 0;
    };
    const auto frame = [&] {
        const Drawing drawing = player.stage().draw();
        std::vector<const Picture*> pictures;
        for (const Stroke& stroke : drawing) pictures.push_back(stroke.picture);
        if (pictures == shown && player.stage().wayChanges() == wayChanges) return;
        wayChanges = player.stage().wayChanges();
        frames += counts ? 1 : 0;
        decoded.beginRound();
        // What a full opaque picture covers is not drawn.
        auto first = drawing.begin();
        for (auto stroke = drawing.begin(); stroke != drawing.end(); ++stroke) {
            const Picture* picture = stroke->picture;
            if (picture != nullptr && !stroke->glow && picture->opaque && stroke->alpha >= 1 &&
                stroke->region.empty() &&
                (stroke->matrix * picture->area).intersection(stageArea) == stageArea)
                first = stroke;
        }
        std::size_t missing = 0;
        std::map<std::string, Unplanned> late;
        // All that the frame shows is used before anything missing comes, as in `PictureCache::need`.
        std::vector<const Picture*> absent;
        for (auto stroke = first; stroke != drawing.end(); ++stroke) {
            const Picture* picture = stroke->picture;
            if (picture != nullptr && !stroke->glow && decoded.find(picture->id) == nullptr)
                absent.push_back(picture);
        }
        for (const Picture* picture : absent) {
            if (decoded.contains(picture->id)) continue;
            missing += PictureCache::bytesOf(*picture);
            decoded.insert(picture->id, true, PictureCache::bytesOf(*picture));
            const auto listed = std::ranges::find(lastList, picture, &Likely::picture);
            Unplanned& entry = late[whereShown(player.stage().root(), picture)];
            entry.frames = 1;
            if (listed != lastList.end() && (entry.fewestSteps < 0 || listed->steps < entry.fewestSteps))
                entry.fewestSteps = listed->steps;
            entry.megabytes += static_cast<double>(PictureCache::bytesOf(*picture)) / megabyte;
        }
        if (counts && missing > PictureCache::decodedInAMillisecond) {
            ++heldBack;
            for (const auto& [where, clip] : late) {
                Unplanned& entry = byClip[where];
                entry.frames += 1;
                entry.megabytes = std::max(entry.megabytes, clip.megabytes);
                if (clip.fewestSteps >= 0 && (entry.fewestSteps < 0 || clip.fewestSteps < entry.fewestSteps))
                    entry.fewestSteps = clip.fewestSteps;
            }
        }
        shown = pictures;
        lastList = lookahead.likelyPictures(player.stage().root(), drawing);
        const auto chosen = withinBudgets(lastList, pictureBudget, smallPictureBudget);
        // As `PictureCache::expect`: backwards, so that the likeliest count as the most recently used. A
        // decoder goes on with the picture that it has begun.
        const Picture* begun = decodedBytes > 0 ? queue.front() : nullptr;
        queue.clear();
        std::for_each(chosen.rbegin(), chosen.rend(), [&](const Picture* picture) {
            if (decoded.find(picture->id) == nullptr) queue.push_front(picture);
        });
        if (begun != nullptr) {
            std::erase(queue, begun);
            queue.push_front(begun);
        }
    };
    // As in `ShownPlayer::play`: a frame of a wait is followed after a frame's time, that of an input at
    // once.
    Player::Duration sinceLastFrame{};
    for (const Line& line : linesOf(traceOf(fmt::format("start {}\nfinish", level)))) {
        const auto words = split(line.text);
        if (words[0] == "wait") {
            for (Player::Duration left(wholeNumber(words[1])); left > 0ms; left -= framePeriod) {
                player.wait(std::min<Player::Duration>(left, framePeriod));
                decodeFor(sinceLastFrame);
                frame();
                sinceLastFrame = framePeriod;
            }
        } else {
            player.run(line);
            counts = words[0] != "start";
            decodeFor(sinceLastFrame + (words[0] == "press" ? glance : 0ms));
            frame();
            sinceLastFrame = words[0] == "start" ? Player::Duration(1s) : 0ms;
        }
    }
    fmt::print("level {}: {} of {} frames would wait with the pictures decoded as fast as the decoders go\n",
               level, heldBack, frames);
    std::vector<std::pair<std::string, Unplanned>> worst(byClip.begin(), byClip.end());
    std::ranges::stable_sort(worst, std::greater{}, [](const auto& entry) { return entry.second.frames; });
    worst.resize(std::min<std::size_t>(worst.size(), 12));
    for (const auto& [where, entry] : worst) {
        fmt::print("  {}: {} frames, {}; {:.1f} MB\n", where, entry.frames,
                   entry.fewestSteps < 0 ? std::string("never listed")
                                         : fmt::format("listed {} steps away", entry.fewestSteps),
                   entry.megabytes);
    }
}

void reportPlaytest() {
    const ScratchFolder folder;
    std::string script;
    for (const int level : levelsWithWalkthroughs()) script += fmt::format("start {}\nfinish\nkill\n", level);
    folder.write("script", script);
    const auto start = Clock::now();
    if (Process({PLAYTEST_PROGRAM, folder / "script"}).wait() != 0)
        throw std::runtime_error("playtest failed");
    fmt::print("all walkthroughs in playtest: {:.0f} ms\n", Milliseconds(Clock::now() - start).count());
}

/// Each different game of every walkthrough, saved into real files on the event thread as a key would save
/// it: the fields copied and checked, the file written, synced and renamed, and the folder synced.
void reportSaves() {
    std::vector<double> times;
    for (const int level : levelsWithWalkthroughs()) {
        const ScratchFolder folder;
        Player player({.savesFolder = folder.path(), .landSavesInTheBackground = true});
        player.start(level);
        SlotData last;
        player.observer = [&] {
            Level* running = player.runningLevel();
            if (running == nullptr || !running->roomEntered) return;
            SlotData game = running->snapshot();
            if (game == last) return;
            last = std::move(game);
            const auto start = Clock::now();
            running->saveGame();
            times.push_back(Milliseconds(Clock::now() - start).count());
        };
        player.finish();
    }
    std::ranges::sort(times);
    fmt::print(
        "saving into files, {} saves: half under {:.2f} ms, 99% under {:.2f} ms, the longest {:.2f} ms\n",
        times.size(), times[times.size() / 2], times[times.size() * 99 / 100], times.back());
}

}  // namespace
}  // namespace sevenlock

int main(int argc, char** argv) {
    using namespace sevenlock;
    // As the game does, or the memory measured keeps every picture ever dropped.
    giveBackDroppedPictures();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        if (argc > 2 && std::string_view(argv[1]) == "plan") {
            // What the order of the list of expected pictures costs, at once: bench plan LEVEL…
            for (int i = 2; i < argc; ++i) reportPlan(wholeNumber(argv[i]));
            return 0;
        }
        if (argc == 2 && std::string_view(argv[1]) == "saves") {
            reportSaves();
            return 0;
        }
        if (argc == 2 && std::string_view(argv[1]) == "launch") {
            reportLaunch();
            return 0;
        }
        if (argc == 2 && std::string_view(argv[1]) == "idle") {
            reportIdle();
            return 0;
        }
        if (argc == 3) {
            measureLevel(wholeNumber(argv[1]), argv[2]);
            return 0;
        }
        if (argc > 1) {
            // The frames of some levels only: bench LEVEL…
            const VirtualScreen screen;
            std::vector<int> levels;
            for (int i = 1; i < argc; ++i) levels.push_back(wholeNumber(argv[i]));
            // NOLINTNEXTLINE(concurrency-mt-unsafe): the benchmark has one thread.
            ::setenv("DISPLAY", screen.name().c_str(), 1);
            reportLevels(0, levels);
            return 0;
        }
        reportPlaytest();
        reportSaves();
        const double bareMemory = reportLaunch();
        reportIdle();
        const VirtualScreen screen;
        // NOLINTNEXTLINE(concurrency-mt-unsafe): the benchmark has one thread.
        ::setenv("DISPLAY", screen.name().c_str(), 1);
        reportLevels(bareMemory, levelsWithWalkthroughs());
        reportVisits();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
