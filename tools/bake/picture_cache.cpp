/*
 * Turns pieces into pictures, doing work that several pieces share only once. Each piece becomes a
 * Job whose key is first a hash of its markup. `plan` measures the ink for each such key, chooses
 * a canvas for each piece and replaces the key with one that covers the canvas too. `paint` then
 * groups the jobs anew, and takes each picture from the cache or renders it. Groups run in
 * parallel, but one step ends before the next begins.
 */
#include "bake/picture_cache.h"

#include <map>
#include <mutex>

#include "bake/catalogue.h"
#include "bake/files.h"
#include "bake/parallel.h"
#include "bake/render.h"
#include "bake/values.h"
#include "platform/art_format.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;

/// Change this whenever the same markup should give another result.
constexpr const char* bakerVersion = "2";

struct Job {
    Piece* piece = nullptr;
    std::string
        key;  ///< Jobs with the same key have the same result. Empty once there is nothing left to do.
    Canvas canvas;
};

std::string rectText(const Rect& rect) {
    return printed(rect.x) + ' ' + printed(rect.y) + ' ' + printed(rect.width) + ' ' + printed(rect.height);
}

class Renderer {
public:
    explicit Renderer(fs::path cache) : cache_(std::move(cache)) {}

    int run(std::vector<Job> jobs) {
        inParallel(jobs, [](Job& job) { job.key = hashOf(bakerVersion + job.piece->markup); });
        // `plan` has to be through with all jobs before `paint` groups them by their new keys.
        // Problems are thrown only after both, so one bake reports those of either step.
        forEachKey(jobs, &Renderer::plan);
        forEachKey(jobs, &Renderer::paint);
        if (!problems_.empty()) throw BadArt(problems_);
        return rendered_;
    }

private:
    using Alike = std::vector<Job*>;

    void forEachKey(std::vector<Job>& jobs, void (Renderer::*step)(const Alike&)) {
        std::map<std::string, Alike> byKey;
        for (Job& job : jobs) {
            if (!job.key.empty()) byKey[job.key].push_back(&job);
        }
        std::vector<Alike> groups;
        groups.reserve(byKey.size());
        for (auto& entry : byKey) groups.push_back(std::move(entry.second));
        // The largest first, so that no core is left with a whole room at the end.
        std::ranges::sort(groups, std::greater(), [](const Alike& alike) {
            // Matters to `paint` only, as `plan` is what sets the canvases.
            return alike[0]->canvas.width * alike[0]->canvas.height;
        });
        inParallel(groups, [&](const Alike& alike) {
            try {
                (this->*step)(alike);
            } catch (const Mistake& mistake) {
                // An empty key keeps these jobs out of the next step. That needs no lock, since a
                // job is in one group only, but the list of problems is shared by all threads.
                for (Job* job : alike) job->key.clear();
                const std::scoped_lock lock(problemsMutex_);
                problems_.push_back(alike[0]->piece->where.text() + ": " + mistake.what());
            }
        });
    }

    void plan(const Alike& alike) {
        // Comes before the loop, which overwrites the key that names the ink file.
        const Rect ink = inkOf(*alike[0]);
        for (Job* job : alike) {
            const Canvas& canvas = job->canvas = canvasFor(*job->piece, ink);
            // The old key stands for the markup. The rest is what else shapes the result, so the
            // same markup at two scales gives two keys. The second `rectText` merely prints four
            // numbers.
            const std::string recipe = job->key + rectText(canvas.area) + ' ' +
                                       rectText({1.0 * canvas.width, 1.0 * canvas.height,
                                                 canvas.pixelsPerCell, canvas.cut ? 1.0 : 0.0});
            // No width means that there is nothing to draw, so `paint` never sees the job.
            job->key = canvas.width == 0 ? "" : hashOf(recipe);
        }
    }

    Rect inkOf(const Job& job) const {
        const fs::path file = cache_ / "ink" / job.key;
        std::string text = readFile(file).value_or("");
        if (text.empty()) {
            const Rect ink = measureInk(job.piece->markup);
            // An empty result is written as a word, because empty text already means that nothing
            // has been measured.
            text = ink.empty() ? "none" : rectText(ink);
            writeFile(file, text);
        }
        return text == "none" ? Rect{} : rectOf(text);
    }

    void paint(const Alike& alike) {
        const Job& job = *alike[0];
        const fs::path file = cache_ / "shapes" / job.key;
        std::optional<Picture> picture = remembered(file);
        if (!picture) {
            const Rendering rendering = render(job.piece->markup, job.canvas);
            picture = rendering.picture;
            // The image is written before the entry that names it, so a bake that is cut short
            // leaves no entry without its image.
            if (!picture->file.empty()) writeFile(cache_ / picture->file, rendering.webp);
            writeFile(file, encodePicture(*picture));
            ++rendered_;
        }
        for (Job* other : alike) other->piece->picture = *picture;
    }

    std::optional<Picture> remembered(const fs::path& file) const {
        try {
            Picture picture = decodePicture(readFile(file).value_or(""));
            // An entry counts only while its image is still there, or if it needs none.
            if (picture.file.empty() || fs::exists(cache_ / picture.file)) return picture;
        } catch (const DamagedArt&) {
            // Missing or damaged, it is rendered again.
        }
        return {};
    }

    fs::path cache_;
    std::atomic<int> rendered_ = 0;
    std::mutex problemsMutex_;
    std::vector<std::string> problems_;
};

}  // namespace

int renderPieces(const std::vector<Piece*>& pieces, const fs::path& cache) {
    std::vector<Job> jobs;
    jobs.reserve(pieces.size());
    for (Piece* piece : pieces) jobs.push_back({piece});
    return Renderer(cache).run(std::move(jobs));
}

}  // namespace sevenlock::bake
