/*
 * Runs disk jobs on one worker thread fed by a queue; the static functions at the end forward to a
 * single Writer. A job passes from Queue through the deque to Loop, which runs it and records the
 * outcome under the file's path for Pending and TakeDone. One mutex guards the queue, the path
 * table and the flags, but is released while a job runs. When no thread is running, Queue executes
 * the job itself and the path table is not touched.
 */
#include "engine/save/DiskWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

struct Job {
    bool remove = false;
    fs::path file;
    std::string bytes;
    DiskWriter::Maker make;  // when set, makes the bytes first
    AtomicFile::WriteOptions options;
    DiskWriter::Reporter report;
};

// Bookkeeping for one path, keyed by its text, so two spellings of the same file are counted
// apart. With two writes queued, pending is 2; after the first it is 1 with that outcome in done;
// after the second it is 0 and done holds only the second outcome.
struct PathState {
    int pending = 0;
    std::optional<DiskWriter::Done> done;
};

class Writer {
public:
    ~Writer() { Stop(); }

    void Start() {
        std::lock_guard lock(mutex_);
        if (thread_.joinable()) return;
        stopping_ = false;
        thread_ = std::thread([this] { Loop(); });
    }

    // Waits for the work to finish before raising stopping_, then takes the thread out of thread_
    // under the lock, so that later Queue calls run on their caller. The join happens with the
    // mutex released, because Loop needs it to wake and return.
    void Stop() {
        std::thread ending;
        {
            std::unique_lock lock(mutex_);
            if (!thread_.joinable()) return;
            idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
            stopping_ = true;
            ending = std::move(thread_);
        }
        work_.notify_all();
        ending.join();
    }

    bool Running() {
        std::lock_guard lock(mutex_);
        return thread_.joinable();
    }

    // The return value means "queued" with a thread and "succeeded" without one. The inline path
    // leaves nothing for TakeDone.
    bool Queue(Job job) {
        {
            std::lock_guard lock(mutex_);
            if (thread_.joinable()) {
                // The path is read before the move empties the job, and the count rises under the
                // same lock as the push, so Loop can't decrement it first.
                ++paths_[job.file.string()].pending;
                queue_.push_back(std::move(job));
                work_.notify_one();
                return true;
            }
        }
        std::string error;
        return Run(job, error);
    }

    void Drain() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: Loop pops a job before running it, and busy_ covers that
        // gap. Calling this from a maker or reporter on the writer thread would wait forever,
        // since busy_ stays true until that job returns.
        idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
    }

    int Pending(const fs::path& file) {
        std::lock_guard lock(mutex_);
        auto found = paths_.find(file.string());
        return found == paths_.end() ? 0 : found->second.pending;
    }

    std::optional<DiskWriter::Done> TakeDone(const fs::path& file) {
        std::lock_guard lock(mutex_);
        auto found = paths_.find(file.string());
        if (found == paths_.end()) return std::nullopt;
        auto done = std::move(found->second.done);
        // The entry must stay while steps are pending, because Loop will still decrement its
        // count; erased early, it would be recreated at 0 and fall to -1.
        if (found->second.pending == 0) paths_.erase(found);
        return done;
    }

private:
    static bool Run(Job& job, std::string& error) {
        if (job.make) {
            auto made = job.make(error);
            job.make = nullptr;  // what it holds (a key, a plain text) goes now
            if (!made) {
                if (job.report) job.report(error);
                return false;
            }
            job.bytes = std::move(*made);
        }
        const bool ok = job.remove ? AtomicFile::Remove(job.file, error)
                                   : AtomicFile::Write(job.file, job.bytes, job.options, error);
        if (!ok && job.report) job.report(error);
        return ok;
    }

    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and all done
            Job job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Released for the slow part, so callers can queue more or ask for Pending meanwhile,
            // and makers and reporters can do the same without deadlock.
            lock.unlock();
            std::string error;
            const bool ok = Run(job, error);
            DiskWriter::Done done{ok, std::nullopt, std::move(error)};
            // Taken while busy_ is still set, before the next job can replace the file, so the
            // stamp belongs to this write.
            if (ok && !job.remove) done.stamp = AtomicFile::StampOf(job.file);
            lock.lock();
            auto& state = paths_[job.file.string()];
            --state.pending;
            state.done = done;
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable work_, idle_;
    std::deque<Job> queue_;
    std::unordered_map<std::string, PathState> paths_;
    std::thread thread_;
    bool busy_ = false;
    bool stopping_ = false;
};

Writer& W() {
    // Built on first use and destroyed at program exit, where the destructor's Stop finishes the
    // queue.
    static Writer writer;
    return writer;
}

}  // namespace

void DiskWriter::Start() { W().Start(); }
void DiskWriter::Stop() { W().Stop(); }
bool DiskWriter::Running() { return W().Running(); }

bool DiskWriter::Write(const fs::path& file, std::string bytes, AtomicFile::WriteOptions options, Reporter report) {
    // The values follow Job's field order, so a change to that order must be repeated in the three
    // calls here.
    return W().Queue(Job{false, file, std::move(bytes), nullptr, std::move(options), std::move(report)});
}

bool DiskWriter::Write(const fs::path& file, Maker make, AtomicFile::WriteOptions options, Reporter report) {
    return W().Queue(Job{false, file, {}, std::move(make), std::move(options), std::move(report)});
}

bool DiskWriter::Remove(const fs::path& file, Reporter report) {
    return W().Queue(Job{true, file, {}, nullptr, {}, std::move(report)});
}

void DiskWriter::Drain() { W().Drain(); }
int DiskWriter::Pending(const fs::path& file) { return W().Pending(file); }
std::optional<DiskWriter::Done> DiskWriter::TakeDone(const fs::path& file) { return W().TakeDone(file); }

}  // namespace engine
