/*
 * Runs PpiLink on a worker thread of its own. Each handed-over job carries a copy of the window's
 * LinkState and the current epoch. Serve performs the jobs in the order they were queued, and
 * Perform runs each against link_, which shows everything through deferred_ and changes only
 * jobState_. Outcomes whose epoch still matches are queued. TakeExchangeEnd, on the caller's
 * thread, copies the state fields back, brings the outputs into the caller's io and replays the
 * recorded host calls. NewEpoch, run by each command, drops outcomes nobody has taken yet.
 */
#include "morvane/links/PpiBeside.h"

#include "morvane/links/LinkTexts.h"

namespace morvane::links {

// Each call is recorded as a closure that holds its arguments by value, so the text outlives the
// job until TakeExchangeEnd replays it against the real host.
void PpiBeside::DeferredHost::SetPaneText(int pane, const std::string& text)
{
    Calls.emplace_back([pane, text](LinkHost& host) { host.SetPaneText(pane, text); });
}

void PpiBeside::DeferredHost::Beep()
{
    Calls.emplace_back([](LinkHost& host) { host.Beep(); });
}

void PpiBeside::DeferredHost::ShowMessage(const std::string& text)
{
    Calls.emplace_back([text](LinkHost& host) { host.ShowMessage(text); });
}

void PpiBeside::DeferredHost::ReturnToEditMode()
{
    Calls.emplace_back([](LinkHost& host) { host.ReturnToEditMode(); });
}

// link_ is built on deferred_ and jobState_ rather than host_ and state_, so what it shows or
// changes on the worker stays on the worker's side; thread_ is the last member declared, so Serve
// starts only after everything it uses exists.
PpiBeside::PpiBeside(LinkHost& host, SerialLine& line, scene::LinkState& state)
    : host_(host)
    , state_(state)
    , link_(deferred_, line, jobState_)
    , thread_([this] { Serve(); })
{
}

// Serve returns only once the queue is empty, so jobs still waiting are performed before join
// returns.
PpiBeside::~PpiBeside()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool PpiBeside::Idle() const
{
    const std::lock_guard lock(mutex_);
    return !working_ && jobs_.empty();
}

bool PpiBeside::Busy() const
{
    return !Idle();
}

// Waits on the same condition Serve signals after each job; working_ covers the job already taken
// off the queue.
void PpiBeside::Await() const
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !working_ && jobs_.empty(); });
}

// Waiting first keeps the caller from using link_ while the worker still has it.
bool PpiBeside::OpenSerialPort(const std::string& path, int baudFlag)
{
    Await();
    return link_.OpenSerialPort(path, baudFlag);
}

bool PpiBeside::IsPortOpen()
{
    Await();
    return link_.IsPortOpen();
}

// When idle, the port closes at once on this thread; otherwise a Close job queues behind the
// pending ones.
void PpiBeside::CloseSerialPort()
{
    NewEpoch();
    startPending_ = false;
    if (Idle()) {
        link_.CloseSerialPort();
        return;
    }
    Job job;
    job.Kind = JobKind::Close;
    Hand(std::move(job));
}

void PpiBeside::PpiEndSession()
{
    NewEpoch();
    startPending_ = false;
    Job job;
    job.Kind = JobKind::EndSession;
    Hand(std::move(job));
}

// startPending_ keeps a RUN pending until an outcome confirms it, and a STOP cancels one.
void PpiBeside::BeginRunStop(bool run)
{
    NewEpoch();
    startPending_ = run;
    Job job;
    job.Kind = JobKind::RunStop;
    job.Run = run;
    Hand(std::move(job));
}

void PpiBeside::BeginExchange(const PlantIo& io, const scene::SettingsGlobals& settings)
{
    Job job;
    job.Kind = JobKind::Exchange;
    // A RUN the PLC has not confirmed travels with every exchange until Perform sees it answered.
    job.Run = startPending_;
    job.Io = io;
    job.Settings = settings;
    Hand(std::move(job));
}

void PpiBeside::NewEpoch()
{
    const std::lock_guard lock(mutex_);
    ++epoch_;
    outcomes_.clear();
}

void PpiBeside::Hand(Job job)
{
    // The window's state is copied here on the caller's thread, so the worker never reads state_.
    job.State = state_;
    {
        const std::lock_guard lock(mutex_);
        job.Epoch = epoch_;
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void PpiBeside::Serve()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
            working_ = true;
        }
        Outcome outcome = Perform(job);
        {
            const std::lock_guard lock(mutex_);
            // An outcome of a job handed over before the last command is dropped.
            if (outcome.Epoch == epoch_) {
                outcomes_.push_back(std::move(outcome));
            }
            working_ = false;
        }
        changed_.notify_all();
    }
}

// A STOP's RunStop leaves Started empty, so TakeExchangeEnd shows nothing for it; an Exchange
// whose RUN fails leaves Io empty, so the caller's outputs stay as they were.
PpiBeside::Outcome PpiBeside::Perform(Job& job)
{
    jobState_ = job.State;
    deferred_.Calls.clear();
    Outcome outcome;
    outcome.Epoch = job.Epoch;
    switch (job.Kind) {
    case JobKind::Close:
        link_.CloseSerialPort();
        break;
    case JobKind::EndSession:
        link_.PpiEndSession();
        break;
    case JobKind::RunStop: {
        const bool ended = link_.StartRunStop(job.Run);
        if (job.Run) {
            outcome.Started = ended;
        }
        break;
    }
    case JobKind::Exchange:
        // The PLC's start first: exchanging with a PLC that has not taken it starts nothing.
        if (job.Run) {
            outcome.Started = link_.StartRunStop(true);
            if (!*outcome.Started) {
                break;
            }
        }
        outcome.InputsTaken = link_.ExchangePpi(job.Io, job.Settings);
        outcome.Io = std::move(job.Io);
        break;
    }
    outcome.State = jobState_;
    outcome.Calls = std::move(deferred_.Calls);
    return outcome;
}

// The epoch is read again after each outcome, because a replayed call such as ReturnToEditMode can
// run a command whose NewEpoch must end the rest. Example: a lone Exchange outcome with Started
// false sets startPending_, shows CommErrorText and returns false; with Started true and Io
// present, the return becomes InputsTaken.
std::optional<bool> PpiBeside::TakeExchangeEnd(PlantIo& io)
{
    std::vector<Outcome> ended;
    unsigned epoch = 0;
    {
        const std::lock_guard lock(mutex_);
        ended.swap(outcomes_);
        epoch = epoch_;
    }
    std::optional<bool> taken;
    for (Outcome& outcome : ended) {
        // A command shown meanwhile (a lost port's fall back to edit mode) ends what is left.
        if (outcome.Epoch != epoch) {
            break;
        }
        state_.LinkErrorFlag = outcome.State.LinkErrorFlag;
        state_.LinkReopenFlag = outcome.State.LinkReopenFlag;
        state_.PpiStep = outcome.State.PpiStep;
        state_.PpiRunRequest = outcome.State.PpiRunRequest;
        state_.PpiStopRequest = outcome.State.PpiStopRequest;
        if (outcome.Started) {
            startPending_ = !*outcome.Started;
            host_.SetPaneText(MessagePane, *outcome.Started ? PlcLinkUpText : CommErrorText);
            taken = false;
        }
        if (outcome.Io) {
            // Only outputs are copied back: the caller's inputs may have changed since the job was
            // handed over.
            for (int k = 0; k < PlantIo::PackedByteCount; ++k) {
                io.SetOutputByte(k, outcome.Io->OutputByte(k));
            }
            io.SetAnalogOutput(0, outcome.Io->AnalogOutput(0));
            taken = outcome.InputsTaken;
        }
        for (const HostCall& call : outcome.Calls) {
            call(host_);
        }
        const std::lock_guard lock(mutex_);
        epoch = epoch_;
    }
    return taken;
}

} // namespace morvane::links
