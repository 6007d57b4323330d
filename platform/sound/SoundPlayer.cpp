/*
 * Runs one worker thread that plays sounds handed to it one at a time. Callers and the worker
 * share a single slot, Pending, and the Busy flag, all under Mutex. Start fills the slot only when
 * both are empty; the worker empties it and plays without holding the lock. Each finished job
 * records its id and result in LastDone and LastPlayed, then wakes every waiter on Changed. The
 * beeps are synthesised once in the constructor and shared by pointer.
 */
#include "platform/sound/SoundPlayer.h"

#include "platform/sound/SoundBeep.h"
#include "platform/sound/SoundWav.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

struct SoundPlayer::Impl {
    struct Job {
        std::shared_ptr<const SoundPcm> Sound;
        // Ids count up from 1; 0 is what Start returns for a refused sound.
        std::uint64_t Id = 0;
    };

    SoundOutput Output;
    std::array<std::shared_ptr<const SoundPcm>, 4> Beeps;
    mutable std::mutex Mutex;
    std::condition_variable Changed;
    std::optional<Job> Pending;
    bool Busy = false;
    bool Quit = false;
    std::uint64_t NextId = 1;
    std::uint64_t LastDone = 0;
    bool LastPlayed = false;
    // Output.Play reads this without the mutex. In this code it is set only by the destructor,
    // which cuts the current sound short.
    std::atomic<bool> Stop { false };
    std::thread Worker;

    explicit Impl(std::string device)
        : Output(std::move(device))
    {
        // Beeps is indexed by the enum's values, Bell 0 to Buzzer 3, which is why the array has
        // four entries.
        for (BeepSound sound : { BeepSound::Bell, BeepSound::Siren, BeepSound::Horn, BeepSound::Buzzer })
            Beeps[static_cast<std::size_t>(sound)] = std::make_shared<const SoundPcm>(SynthesiseBeep(sound));
        // The thread is started last, once Beeps and the other members exist, since Run reads them
        // at once.
        Worker = std::thread([this] { Run(); });
    }

    ~Impl()
    {
        {
            std::lock_guard lock(Mutex);
            Quit = true;
        }
        // Stop is set after Quit, so a sound already playing ends within a chunk and the join does
        // not wait for the sound's end.
        Stop = true;
        Changed.notify_all();
        Worker.join();
    }

    void Run()
    {
        std::unique_lock lock(Mutex);
        for (;;) {
            // Quit wins over a job still waiting in the slot, which is then never played.
            Changed.wait(lock, [&] { return Quit || Pending.has_value(); });
            if (Quit)
                return;
            // The job is copied out and the slot cleared while still locked, with Busy set in the
            // same hold. IsPlaying therefore never sees a gap between waiting and playing.
            const Job job = *Pending;
            Pending.reset();
            Busy = true;
            // The lock is released while playing, so callers can query the player and be refused
            // meanwhile.
            lock.unlock();
            const bool played = Output.Play(*job.Sound, Stop);
            lock.lock();
            Busy = false;
            LastDone = job.Id;
            LastPlayed = played;
            Changed.notify_all();
        }
    }

    // Hands the sound to the worker unless one is playing; the job's id, or 0.
    std::uint64_t Start(std::shared_ptr<const SoundPcm> sound, std::unique_lock<std::mutex>& lock)
    {
        // Busy covers the sound being played and Pending the one not yet picked up; either one
        // refuses the new sound.
        if (Busy || Pending)
            return 0;
        Pending = Job { std::move(sound), NextId++ };
        Changed.notify_all();
        return Pending->Id;
    }
};

SoundPlayer::SoundPlayer(std::string device)
    : Impl_(std::make_unique<Impl>(std::move(device)))
{
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::MessageBeep(std::uint32_t type)
{
    std::unique_lock lock(Impl_->Mutex);
    // The result of Start is ignored: a refused beep simply does not sound.
    Impl_->Start(Impl_->Beeps[static_cast<std::size_t>(BeepSoundFor(type))], lock);
}

bool SoundPlayer::PlaySound(const std::string& path)
{
    // The file is read and parsed before the lock is taken, so a slow disk holds up no other
    // caller.
    std::optional<SoundPcm> sound = LoadWavFile(path);
    if (!sound)
        return false;
    Impl& d = *Impl_;
    std::unique_lock lock(d.Mutex);
    // Waiting for idle and then starting within one hold of the lock means Start cannot refuse, so
    // the id here is never 0.
    d.Changed.wait(lock, [&] { return !d.Busy && !d.Pending; });
    const std::uint64_t id = d.Start(std::make_shared<const SoundPcm>(std::move(*sound)), lock);
    // This waits until the worker has recorded this job's id. Ids only grow, so the test is >=
    // rather than ==.
    d.Changed.wait(lock, [&] { return d.LastDone >= id; });
    return d.LastPlayed;
}

bool SoundPlayer::PlaySoundAsync(const std::string& path)
{
    if (IsPlaying()) // spares reading the file again on every repaint
        return false;
    std::optional<SoundPcm> sound = LoadWavFile(path);
    if (!sound)
        return false;
    std::unique_lock lock(Impl_->Mutex);
    // Start can return 0 here when another sound began after the IsPlaying check; the call then
    // returns false.
    return Impl_->Start(std::make_shared<const SoundPcm>(std::move(*sound)), lock) != 0;
}

bool SoundPlayer::IsPlaying() const
{
    std::lock_guard lock(Impl_->Mutex);
    return Impl_->Busy || Impl_->Pending.has_value();
}

void SoundPlayer::WaitUntilIdle()
{
    Impl& d = *Impl_;
    std::unique_lock lock(d.Mutex);
    // Returns once no sound is playing or waiting; it does not stop one.
    d.Changed.wait(lock, [&] { return !d.Busy && !d.Pending; });
}

} // namespace platform
