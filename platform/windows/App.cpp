#include "platform/windows/App.h"

#include "platform/timers/SteadyClock.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/MessageBoxHandler.h"
#include "platform/windows/ModalLoop.h"
#include "platform/windows/QtMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <map>

namespace platform {

namespace {

// Input marks the moment for idle processing, as any message did on the original.
class InputWatcher : public QObject {
public:
    explicit InputWatcher(std::function<void()> onInput)
        : onInput_(std::move(onInput))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            onInput_();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onInput_;
};

} // namespace

struct App::Impl final : public ModalLoop {
    Impl(const App& app, std::string_view title, MonotonicClock* clock)
        : title(title)
        , clock(clock ? *clock : steady)
        , timers(this->clock)
        , realBoxes(app)
        , inputWatcher([this] { RequestIdle(); })
    {
        driver.setSingleShot(true);
        driver.setTimerType(Qt::PreciseTimer);
        QObject::connect(&driver, &QTimer::timeout, [this] {
            if (timers.DispatchDue() > 0)
                RequestIdle();
            Rearm();
        });
        timers.SetScheduleListener([this] { Rearm(); });
        idle.setSingleShot(true);
        QObject::connect(&idle, &QTimer::timeout, [this] { RunIdle(); });
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(&inputWatcher);
    }

    void RequestIdle()
    {
        if (!idleHandlers.empty() && !idle.isActive())
            idle.start(0);
    }

    void RunIdle()
    {
        // A handler may add or remove handlers: run a copy.
        const auto handlers = idleHandlers;
        for (const auto& [token, handler] : handlers)
            if (idleHandlers.count(token) != 0)
                handler();
    }

    // One toolkit timer drives every window timer. Starting it afresh registers a new toolkit
    // timer, so a handler's modal loop gets the next tick although the handler is still running.
    void Rearm()
    {
        const auto next = timers.NextDue();
        // A manual clock only moves when a test moves it: nothing ever falls due on its own.
        if (!next || clock.IsManual()) {
            driver.stop();
            return;
        }
        const std::int64_t wait = *next - clock.NowMicroseconds();
        const int ms = wait <= 0 ? 0 : static_cast<int>((wait + 999) / 1000);
        driver.start(ms);
    }

    void RunForTicks(int ticks) override
    {
        const std::uint64_t target = timers.Delivered() + static_cast<std::uint64_t>(ticks > 0 ? ticks : 0);
        while (timers.Delivered() < target) {
            const auto next = timers.NextDue();
            if (!next)
                return;
            if (clock.IsManual()) {
                clock.AdvanceTo(*next);
                if (timers.DispatchDue(static_cast<int>(target - timers.Delivered())) > 0)
                    RequestIdle();
                QCoreApplication::processEvents();
            } else {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        }
    }

    std::unique_ptr<QApplication> ownApplication;
    std::string title;
    std::optional<WindowGeometry> geometry;
    SteadyClock steady;
    MonotonicClock& clock;
    TimerScheduler timers;
    QTimer driver;
    internal::QtMessageBox realBoxes;
    MessageBoxHandler* boxes = &realBoxes;
    DialogHandler* dialogs = nullptr;
    CommonDialogHandler* commonDialogs = nullptr;
    PictureRegistry* pictures = nullptr;
    std::string fileDialogFolder;
    Frame* mainFrame = nullptr;
    bool running = false; // inside Run
    QTimer idle;
    std::map<int, std::function<void()>> idleHandlers;
    int nextIdleToken = 1;
    InputWatcher inputWatcher;
};

App::App(int& argc, char** argv, std::string_view title)
{
    // Taken before the toolkit sees it, which would give it to whichever window shows first.
    std::optional<WindowGeometry> geometry = WindowGeometry::TakeFromArguments(argc, argv);
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    // Hidden tool windows must not end the program, nor keep it alive: the main frame decides.
    QApplication::setQuitOnLastWindowClosed(false);
    impl_ = std::make_unique<Impl>(*this, title, nullptr);
    impl_->ownApplication = std::move(application);
    impl_->geometry = std::move(geometry);
}

App::App(std::string_view title, MonotonicClock& clock)
{
    QApplication::setQuitOnLastWindowClosed(false);
    impl_ = std::make_unique<Impl>(*this, title, &clock);
}

App::~App()
{
    // Windows outlive nothing: the timers they own are gone by now. Drop the driver before the
    // application object it runs on.
    impl_->driver.stop();
    impl_->idle.stop();
    auto application = std::move(impl_->ownApplication);
    impl_.reset();
}

const std::string& App::Title() const
{
    return impl_->title;
}

const std::optional<WindowGeometry>& App::CommandLineGeometry() const
{
    return impl_->geometry;
}

int App::Run()
{
    impl_->running = true;
    const int code = QCoreApplication::exec();
    impl_->running = false;
    return code;
}

void App::Quit(int exitCode)
{
    // With no program loop running the toolkit would keep the request, and the next loop to
    // start (a modal dialog's) would end at once.
    if (impl_->running)
        QCoreApplication::exit(exitCode);
}

void App::ProcessEvents()
{
    QCoreApplication::processEvents();
}

void App::SetMainFrame(Frame* frame)
{
    impl_->mainFrame = frame;
}

Frame* App::MainFrame() const
{
    return impl_->mainFrame;
}

TimerScheduler& App::Timers()
{
    return impl_->timers;
}

MonotonicClock& App::Clock()
{
    return impl_->clock;
}

ModalLoop& App::Modal()
{
    return *impl_;
}

int App::MessageBox(std::string_view text, std::string_view caption, MessageButtons buttons, MessageIcon icon)
{
    MessageBoxRequest request;
    request.Text = std::string(text);
    request.Caption = caption.empty() ? impl_->title : std::string(caption);
    request.Buttons = buttons;
    request.Icon = icon;
    return impl_->boxes->Show(request, *impl_);
}

void App::SetMessageBoxHandler(MessageBoxHandler* handler)
{
    impl_->boxes = handler ? handler : &impl_->realBoxes;
}

void App::SetDialogHandler(DialogHandler* handler)
{
    impl_->dialogs = handler;
}

DialogHandler* App::InstalledDialogHandler() const
{
    return impl_->dialogs;
}

void App::SetCommonDialogHandler(CommonDialogHandler* handler)
{
    impl_->commonDialogs = handler;
}

CommonDialogHandler* App::InstalledCommonDialogHandler() const
{
    return impl_->commonDialogs;
}

void App::SetPictures(PictureRegistry* pictures)
{
    impl_->pictures = pictures;
}

PictureRegistry* App::Pictures() const
{
    return impl_->pictures;
}

const std::string& App::FileDialogFolder() const
{
    return impl_->fileDialogFolder;
}

void App::SetFileDialogFolder(std::string folder)
{
    impl_->fileDialogFolder = std::move(folder);
}

int App::AddIdleHandler(std::function<void()> handler)
{
    const int token = impl_->nextIdleToken++;
    impl_->idleHandlers.emplace(token, std::move(handler));
    return token;
}

void App::RemoveIdleHandler(int token)
{
    impl_->idleHandlers.erase(token);
}

void App::RequestIdle()
{
    impl_->RequestIdle();
}

} // namespace platform
