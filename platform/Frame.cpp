#include "platform/Frame.h"

#include "platform/App.h"
#include "platform/Image.h"
#include "platform/PictureRegistry.h"
#include "platform/Window.h"
#include "platform/internal/CanvasWidget.h"
#include "platform/internal/FrameNative.h"
#include "platform/internal/WindowNative.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QVBoxLayout>

namespace platform {

namespace internal {

FrameWidget::FrameWidget(Frame& frame)
    : frame_(frame)
{
}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame decides (a program may ask first).
    event->ignore();
    frame_.OnClose();
}

QAction* FrameNative::ActionFor(Frame& frame, int id)
{
    if (const auto it = actions.find(id); it != actions.end() && it->second)
        return it->second;
    auto* action = new QAction(main);
    action->setData(id);
    action->setIconVisibleInMenu(false);
    QObject::connect(action, &QAction::triggered, action, [this, &frame, action, id] {
        // A check mark changes only when the program sets it, not by being chosen.
        if (action->isCheckable())
            action->setChecked(checked.count(id) != 0);
        frame.SendCommand(id);
    });
    actions[id] = action;
    return action;
}

} // namespace internal

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPixmap ToPixmap(const Image& image)
{
    QImage copy(image.Width(), image.Height(), QImage::Format_RGB32);
    const auto words = image.Words();
    for (int y = 0; y < image.Height(); ++y)
        std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(y) * image.Width(), image.Width(),
            reinterpret_cast<std::uint32_t*>(copy.scanLine(y)));
    return QPixmap::fromImage(copy);
}

void AddItems(internal::FrameNative& native, Frame& frame, QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup:
            AddItems(native, frame, menu->addMenu(ToQString(item.text)), item.items);
            break;
        case MenuItem::Kind::Command: {
            QAction* action = native.ActionFor(frame, item.id);
            action->setText(ToQString(item.text));
            menu->addAction(action);
            break;
        }
        }
    }
}

} // namespace

Frame::Frame(App& app, std::string_view title)
    : app_(app)
    , native_(std::make_unique<internal::FrameNative>())
{
    native_->main = new internal::FrameWidget(*this);
    native_->middle = new QWidget;
    auto* layout = new QVBoxLayout(native_->middle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    native_->main->setCentralWidget(native_->middle);
    SetWindowText(title);
    if (!app.MainFrame())
        app.SetMainFrame(this);
}

Frame::~Frame()
{
    SetView(nullptr);
    if (app_.MainFrame() == this)
        app_.SetMainFrame(nullptr);
    delete native_->main.data();
}

void Frame::SetWindowText(std::string_view title)
{
    if (native_->main)
        native_->main->setWindowTitle(ToQString(title));
}

std::string Frame::GetWindowText() const
{
    return native_->main ? native_->main->windowTitle().toStdString() : std::string();
}

void Frame::ShowWindow(bool show)
{
    if (native_->main)
        native_->main->setVisible(show);
}

void Frame::ShowMaximized()
{
    if (native_->main)
        native_->main->showMaximized();
}

bool Frame::IsWindowVisible() const
{
    return native_->main && native_->main->isVisible();
}

void Frame::Resize(Size size)
{
    if (native_->main)
        native_->main->resize(std::max(1, size.cx), std::max(1, size.cy));
}

void Frame::SetMenu(const std::vector<MenuItem>& bar)
{
    if (!native_->main)
        return;
    QMenuBar* menuBar = native_->main->menuBar();
    menuBar->clear();
    for (const MenuItem& item : bar) {
        switch (item.kind) {
        case MenuItem::Kind::Popup:
            AddItems(*native_, *this, menuBar->addMenu(ToQString(item.text)), item.items);
            break;
        case MenuItem::Kind::Command: {
            QAction* action = native_->ActionFor(*this, item.id);
            action->setText(ToQString(item.text));
            menuBar->addAction(action);
            break;
        }
        case MenuItem::Kind::Separator:
            menuBar->addSeparator();
            break;
        }
    }
}

int Frame::AddToolbar(const ToolbarTemplate& toolbar, PictureRegistry& pictures)
{
    if (!native_->main)
        return -1;
    QToolBar* bar = native_->main->addToolBar(ToQString(toolbar.name));
    bar->setObjectName(ToQString(toolbar.name));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bool sized = false;
    for (const ToolbarButton& button : toolbar.buttons) {
        if (button.id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = native_->ActionFor(*this, button.id);
        if (const Image* picture = pictures.Find(button.picture); picture && !picture->IsEmpty()) {
            action->setIcon(QIcon(ToPixmap(*picture)));
            if (!sized) {
                bar->setIconSize(QSize(picture->Width(), picture->Height()));
                sized = true;
            }
        }
        bar->addAction(action);
    }
    native_->toolbars.push_back(bar);
    return static_cast<int>(native_->toolbars.size()) - 1;
}

int Frame::GetToolbarCount() const
{
    return static_cast<int>(native_->toolbars.size());
}

void Frame::SetStatusPanes(const std::vector<StatusPane>& panes)
{
    if (!native_->main)
        return;
    QStatusBar* bar = native_->main->statusBar();
    for (const auto& label : native_->panes)
        delete label.data();
    native_->panes.clear();
    for (const StatusPane& pane : panes) {
        auto* label = new QLabel(ToQString(pane.text));
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (pane.width <= 0) {
            bar->addWidget(label, 1);
        } else {
            label->setMinimumWidth(pane.width);
            bar->addPermanentWidget(label);
        }
        native_->panes.push_back(label);
    }
}

int Frame::GetPaneCount() const
{
    return static_cast<int>(native_->panes.size());
}

void Frame::SetPaneText(int index, std::string_view text, bool update)
{
    if (index < 0 || index >= GetPaneCount() || !native_->panes[index])
        return;
    QLabel* label = native_->panes[index];
    label->setText(ToQString(text));
    if (update && label->isVisible())
        label->repaint();
}

std::string Frame::GetPaneText(int index) const
{
    if (index < 0 || index >= GetPaneCount() || !native_->panes[index])
        return {};
    return native_->panes[index]->text().toStdString();
}

void Frame::SetView(Window* view)
{
    if (Window* old = native_->view) {
        internal::WindowNative& oldNative = old->Native();
        if (oldNative.outer) {
            oldNative.outer->hide();
            oldNative.outer->setParent(nullptr);
        }
        oldNative.frame = nullptr;
        native_->view = nullptr;
    }
    if (!view || !native_->middle)
        return;
    internal::WindowNative& native = view->Native();
    if (native.frame && native.frame != this)
        native.frame->SetView(nullptr);
    native.frame = this;
    native_->view = view;
    if (native.outer) {
        native.outer->setParent(native_->middle);
        native_->middle->layout()->addWidget(native.outer);
        native.outer->show();
    }
    if (native.canvas)
        native.canvas->setFocus(Qt::OtherFocusReason);
}

Window* Frame::GetActiveView() const
{
    return native_->view;
}

bool Frame::SendCommand(int id)
{
    if (native_->view && native_->view->OnCmdMsg(id))
        return true;
    return OnCmdMsg(id);
}

void Frame::CheckCommand(int id, bool checked)
{
    if (checked)
        native_->checked.insert(id);
    else
        native_->checked.erase(id);
    if (!native_->main)
        return;
    QAction* action = native_->ActionFor(*this, id);
    action->setCheckable(true);
    action->setChecked(checked);
}

bool Frame::IsCommandChecked(int id) const
{
    return native_->checked.count(id) != 0;
}

void Frame::OnClose()
{
    DestroyWindow();
}

void Frame::DestroyWindow()
{
    if (native_->main)
        native_->main->hide();
    if (app_.MainFrame() == this)
        app_.Quit(0);
}

} // namespace platform
