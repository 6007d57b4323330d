#include "platform/Frame.h"

#include "platform/App.h"
#include "platform/Image.h"
#include "platform/PictureRegistry.h"
#include "platform/Window.h"
#include "platform/internal/CanvasWidget.h"
#include "platform/internal/FrameParts.h"
#include "platform/internal/WindowParts.h"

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

QAction* FrameParts::ActionFor(Frame& frame, int id)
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

void AddItems(internal::FrameParts& parts, Frame& frame, QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup:
            AddItems(parts, frame, menu->addMenu(ToQString(item.text)), item.items);
            break;
        case MenuItem::Kind::Command: {
            QAction* action = parts.ActionFor(frame, item.id);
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
    , parts_(std::make_unique<internal::FrameParts>())
{
    parts_->main = new internal::FrameWidget(*this);
    parts_->middle = new QWidget;
    auto* layout = new QVBoxLayout(parts_->middle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    parts_->main->setCentralWidget(parts_->middle);
    SetWindowText(title);
    if (!app.MainFrame())
        app.SetMainFrame(this);
}

Frame::~Frame()
{
    SetView(nullptr);
    if (app_.MainFrame() == this)
        app_.SetMainFrame(nullptr);
    delete parts_->main.data();
}

void Frame::SetWindowText(std::string_view title)
{
    if (parts_->main)
        parts_->main->setWindowTitle(ToQString(title));
}

std::string Frame::GetWindowText() const
{
    return parts_->main ? parts_->main->windowTitle().toStdString() : std::string();
}

void Frame::ShowWindow(bool show)
{
    if (parts_->main)
        parts_->main->setVisible(show);
}

void Frame::ShowMaximized()
{
    if (parts_->main)
        parts_->main->showMaximized();
}

bool Frame::IsWindowVisible() const
{
    return parts_->main && parts_->main->isVisible();
}

void Frame::Resize(Size size)
{
    if (parts_->main)
        parts_->main->resize(std::max(1, size.cx), std::max(1, size.cy));
}

void Frame::SetMenu(const std::vector<MenuItem>& bar)
{
    if (!parts_->main)
        return;
    QMenuBar* menuBar = parts_->main->menuBar();
    menuBar->clear();
    for (const MenuItem& item : bar) {
        switch (item.kind) {
        case MenuItem::Kind::Popup:
            AddItems(*parts_, *this, menuBar->addMenu(ToQString(item.text)), item.items);
            break;
        case MenuItem::Kind::Command: {
            QAction* action = parts_->ActionFor(*this, item.id);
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
    if (!parts_->main)
        return -1;
    QToolBar* bar = parts_->main->addToolBar(ToQString(toolbar.name));
    bar->setObjectName(ToQString(toolbar.name));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bool sized = false;
    for (const ToolbarButton& button : toolbar.buttons) {
        if (button.id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = parts_->ActionFor(*this, button.id);
        if (const Image* picture = pictures.Find(button.picture); picture && !picture->IsEmpty()) {
            action->setIcon(QIcon(ToPixmap(*picture)));
            if (!sized) {
                bar->setIconSize(QSize(picture->Width(), picture->Height()));
                sized = true;
            }
        }
        bar->addAction(action);
    }
    parts_->toolbars.push_back(bar);
    return static_cast<int>(parts_->toolbars.size()) - 1;
}

int Frame::GetToolbarCount() const
{
    return static_cast<int>(parts_->toolbars.size());
}

void Frame::SetStatusPanes(const std::vector<StatusPane>& panes)
{
    if (!parts_->main)
        return;
    QStatusBar* bar = parts_->main->statusBar();
    for (const auto& label : parts_->panes)
        delete label.data();
    parts_->panes.clear();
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
        parts_->panes.push_back(label);
    }
}

int Frame::GetPaneCount() const
{
    return static_cast<int>(parts_->panes.size());
}

void Frame::SetPaneText(int index, std::string_view text, bool update)
{
    if (index < 0 || index >= GetPaneCount() || !parts_->panes[index])
        return;
    QLabel* label = parts_->panes[index];
    label->setText(ToQString(text));
    if (update && label->isVisible())
        label->repaint();
}

std::string Frame::GetPaneText(int index) const
{
    if (index < 0 || index >= GetPaneCount() || !parts_->panes[index])
        return {};
    return parts_->panes[index]->text().toStdString();
}

void Frame::SetView(Window* view)
{
    if (Window* old = parts_->view) {
        internal::WindowParts& oldParts = old->Parts();
        if (oldParts.outer) {
            oldParts.outer->hide();
            oldParts.outer->setParent(nullptr);
        }
        oldParts.frame = nullptr;
        parts_->view = nullptr;
    }
    if (!view || !parts_->middle)
        return;
    internal::WindowParts& parts = view->Parts();
    if (parts.frame && parts.frame != this)
        parts.frame->SetView(nullptr);
    parts.frame = this;
    parts_->view = view;
    if (parts.outer) {
        parts.outer->setParent(parts_->middle);
        parts_->middle->layout()->addWidget(parts.outer);
        parts.outer->show();
    }
    if (parts.canvas)
        parts.canvas->setFocus(Qt::OtherFocusReason);
}

Window* Frame::GetActiveView() const
{
    return parts_->view;
}

bool Frame::SendCommand(int id)
{
    if (parts_->view && parts_->view->OnCmdMsg(id))
        return true;
    return OnCmdMsg(id);
}

void Frame::CheckCommand(int id, bool checked)
{
    if (checked)
        parts_->checked.insert(id);
    else
        parts_->checked.erase(id);
    if (!parts_->main)
        return;
    QAction* action = parts_->ActionFor(*this, id);
    action->setCheckable(true);
    action->setChecked(checked);
}

bool Frame::IsCommandChecked(int id) const
{
    return parts_->checked.count(id) != 0;
}

void Frame::OnClose()
{
    DestroyWindow();
}

void Frame::DestroyWindow()
{
    if (parts_->main)
        parts_->main->hide();
    if (app_.MainFrame() == this)
        app_.Quit(0);
}

} // namespace platform
