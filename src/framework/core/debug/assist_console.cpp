/*
 * Collects warnings and worse from any thread and draws them, with pages of facts and a few
 * controls, in a debug window. The log listener puts entries into the inbox under a lock; each
 * OnGui takes them out, counts them by kind and appends them to the list, and from there on no
 * lock is needed. It then draws either the one shrunk button or the tabs and the chosen page.
 * AllowDebugging must be true by the time OnStart runs, or nothing is listened to.
 */
#include "framework/core/debug/assist_console.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "framework/core/app/app_info.h"
#include "framework/core/debug/assist_app_profiler.h"
#include "framework/core/timer/date_time_mgr.h"
#include "framework/core/util/device_const.h"
#include "framework/res/res_mgr.h"
#include "runtime/engine/device.h"
#include "runtime/engine/display.h"
#include "runtime/engine/engine.h"
#include "runtime/io/text_format.h"

namespace tarvexo {
namespace {

constexpr Vec2 kShrunkSize{80, 46};
constexpr Vec2 kExpandedSize{600, 360};
constexpr Vec2 kShrunkButtonSize{60, 20};
constexpr float kTabHeight = 30;
constexpr float kListHeight = 165;
constexpr float kDetailHeight = 100;
// 165 + 100 = 265, so the system page fills the room that the list and the detail take on the log
// page.
constexpr float kSystemHeight = kListHeight + kDetailHeight;
constexpr float kFitCaption = 0;
constexpr const char* kCompanyName = "Pelmora";

// In the order of the enumerations.
constexpr std::array kTabNames = {"Log", "Memory", "System", "Screen", "Quality", "Environment"};
constexpr std::array kKindNames = {"Warning", "Error", "Fatal"};

Color CaptionColor(bool on) {
    return on ? Color::White() : Color::Grey();
}

void DrawMemory(DebugGui& gui) {
    const MemoryUse memory = Device::Memory();
    const auto line = [&](std::string_view caption, std::int64_t bytes) {
        // GetSize already ends in "M", so the "B" here completes the unit, as in "12MB".
        gui.Label(Format("{0}: {1}B", caption, AssistAppProfiler::GetSize(bytes)));
    };
    gui.Label("Memory Information");
    line("总内存", memory.reserved);
    line("已占用内存", memory.allocated);
    line("空闲内存", memory.reserved - memory.allocated);
    line("堆内存", memory.heapReserved);
    line("已占用堆内存", memory.heapUsed);
    gui.BeginRow();
    if (gui.Button("卸载未使用的资源")) ResMgr::Instance().GCAssets(false);
    if (gui.Button("回收内存")) ResMgr::Instance().GCAssets(true);
    gui.EndRow();
}

void DrawScreen(DebugGui& gui) {
    const DisplayPreferences display = Display::Preferences();
    gui.Label("Screen Information");
    gui.Label(Format("DPI: {0}", Display::Dpi()));
    gui.Label(Format("屏幕分辨率: {0}x{1}", display.resolutionWidth, display.resolutionHeight));
    gui.Label(Format("屏幕窗口分辨率: {0}x{1}", Display::Width(), Display::Height()));
    if (gui.Button(display.fullScreen ? "退出全屏" : "全屏")) {
        // Passes on the preferred resolution, not the window's present size, and turns round only
        // the full-screen flag.
        Display::SetResolution(display.resolutionWidth, display.resolutionHeight, !display.fullScreen);
    }
}

void DrawQuality(DebugGui& gui) {
    constexpr int kHighest = static_cast<int>(Display::kQualityNames.size()) - 1;
    // A reference, so the buttons below change the preference itself. The label is drawn before
    // them and shows a new level at the next draw. The level must be a valid index, because at()
    // throws for any other.
    int& level = Display::Preferences().qualityLevel;
    const char* mark = level == 0 ? " [最低]" : (level == kHighest ? " [最高]" : "");
    gui.Label("Quality Information");
    gui.Label(Format("图形质量: {0}{1}", Display::kQualityNames.at(static_cast<std::size_t>(level)), mark));
    gui.BeginRow();
    // Both buttons stop at the ends: lowering level 0 leaves 0, and raising kHighest leaves
    // kHighest.
    if (gui.Button("降低一级")) level = std::max(level - 1, 0);
    if (gui.Button("提升一级")) level = std::min(level + 1, kHighest);
    gui.EndRow();
}

void DrawEnvironment(DebugGui& gui) {
    gui.Label("Environment Information");
    gui.Label(Format("项目名称: {0}", AppInfoConst::AppName));
    gui.Label(Format("项目版本: {0}", AppInfoConst::AppVersion));
    gui.Label(Format("引擎版本: {0}", Device::kEngineVersion));
    gui.Label(Format("公司名称: {0}", kCompanyName));
    if (gui.Button("退出程序")) Engine::Instance().RequestQuit();
}

}  // namespace

// Owned jointly by the console and its listener, so a handler still running on another thread
// while the console is destroyed keeps a live inbox.
class AssistConsole::Inbox {
public:
    void LogHandler(const LogEntry& entry) {
        if (entry.type == LogType::Info) return;
        // Assert counts as fatal; what is left after Warning and Assert, namely Error and
        // Exception, counts as an error.
        const Kind kind = entry.type == LogType::Warning ? kWarning : (entry.type == LogType::Assert ? kFatal : kError);
        // Built before the lock is taken, which keeps the lock short, and stamped with the time of
        // logging, not of drawing.
        LogData data{DateTimeMgr::GetCurrDateTime().ToString("HH:mm:ss"), kind, entry.message, entry.stackTrace};
        const std::lock_guard lock(mutex_);
        entries_.push_back(std::move(data));
    }

    std::vector<LogData> TakeAll() {
        const std::lock_guard lock(mutex_);
        // Hands over the whole batch and leaves an empty vector behind. The lock ends with the
        // return, so an entry logged while the batch is being used can still be added.
        return std::exchange(entries_, {});
    }

private:
    std::mutex mutex_;
    std::vector<LogData> entries_;
};

AssistConsole::AssistConsole() : inbox_(std::make_shared<Inbox>()) {
    SetExpanded(false);
}

void AssistConsole::OnStart() {
    // Captures the inbox and not the console, because the handler may run on another thread and
    // must not touch the console's own members.
    if (AllowDebugging)
        subscription_ = Log::Listen([inbox = inbox_](const LogEntry& entry) { inbox->LogHandler(entry); });
}

void AssistConsole::OnDestroyed() {
    subscription_.reset();
}

std::string AssistConsole::GetFPSInfo() {
    return Format("FPS {0}", AssistAppProfiler::FramesPerSecond());
}

void AssistConsole::TakeInNewEntries() {
    for (LogData& entry : inbox_->TakeAll()) {
        ++counts_[entry.type];
        _logInformations.push_back(std::move(entry));
    }
}

Color AssistConsole::FpsColor() const {
    if (counts_[kError] > 0) return Color::Red();
    return counts_[kWarning] > 0 ? Color::Yellow() : Color::Green();
}

// Changes only the size, so the window stays where it was dragged.
void AssistConsole::SetExpanded(bool expanded) {
    const Vec2 size = expanded ? kExpandedSize : kShrunkSize;
    _expansion = expanded;
    _windowRect.width = size.x;
    _windowRect.height = size.y;
}

void AssistConsole::OnGui(DebugGui& gui) {
    if (!AllowDebugging) return;
    // Comes before any drawing, and in the shrunk state too, because the button's colour depends
    // on the counts.
    TakeInNewEntries();
    _windowRect = gui.BeginWindow(_windowRect, "Console");
    gui.SetColor(FpsColor());
    if (!_expansion) {
        // The window was begun with the old size, so the expanded one appears at the next draw.
        // This way out needs its own EndWindow to match BeginWindow.
        if (gui.Button(GetFPSInfo(), kShrunkButtonSize.x, kShrunkButtonSize.y)) SetExpanded(true);
        gui.EndWindow();
        return;
    }
    DrawTabs(gui);
    // DrawTabs leaves the colour of the last tab's caption set, which would otherwise tint the
    // page.
    gui.SetColor(Color::White());
    switch (_debugType) {
        case DebugType::Log:
            DrawLog(gui);
            break;
        case DebugType::Memory:
            DrawMemory(gui);
            break;
        case DebugType::System:
            DrawSystem(gui);
            break;
        case DebugType::Screen:
            DrawScreen(gui);
            break;
        case DebugType::Quality:
            DrawQuality(gui);
            break;
        case DebugType::Environment:
            DrawEnvironment(gui);
            break;
    }
    gui.EndWindow();
}

void AssistConsole::DrawTabs(DebugGui& gui) {
    gui.BeginRow();
    // Drawn before the loop sets other colours, so it still has the colour from FpsColor that
    // OnGui set. A press shrinks the window from the next draw on; this draw finishes expanded.
    if (gui.Button(GetFPSInfo(), kFitCaption, kTabHeight)) SetExpanded(false);
    for (std::size_t index = 0; index < kTabNames.size(); ++index) {
        // The position in kTabNames is the value of the enumeration, so a new tab needs its name
        // at the same place in both, and a case in OnGui.
        const auto tab = static_cast<DebugType>(index);
        gui.SetColor(CaptionColor(tab == _debugType));
        if (gui.Button(kTabNames[index], kFitCaption, kTabHeight)) _debugType = tab;
    }
    gui.EndRow();
}

void AssistConsole::DrawLogFilters(DebugGui& gui) {
    gui.BeginRow();
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        gui.SetColor(CaptionColor(shown_[kind]));
        // Toggle returns the new state, which is kept for the next draw. The counts include hidden
        // entries, so a caption such as "Warning [3]" holds whatever the filter.
        shown_[kind] = gui.Toggle(shown_[kind], Format("{0} [{1}]", kKindNames[kind], counts_[kind]));
    }
    gui.SetColor(Color::White());
    if (gui.Button("Clear")) {
        _logInformations.clear();
        counts_ = {};
        // The selection is an index into the list and has to go with it; DrawLog would otherwise
        // read past the end of the emptied list.
        _currentLogIndex.reset();
    }
    gui.EndRow();
}

void AssistConsole::DrawLog(DebugGui& gui) {
    DrawLogFilters(gui);

    _scrollLogView = gui.BeginScroll(_scrollLogView, kListHeight);
    for (std::size_t index = 0; index < _logInformations.size(); ++index) {
        const LogData& entry = _logInformations[index];
        // Hidden entries are skipped but still use up an index, so the selection stays on the same
        // entry when the filters change.
        if (!shown_[entry.type]) continue;
        gui.SetColor(entry.type == kWarning ? Color::Yellow() : Color::Red());
        // Without a line break find returns npos and substr takes the whole message.
        const std::string firstLine = entry.message.substr(0, entry.message.find('\n'));
        const bool selected = _currentLogIndex == index;
        // Only a change from off to on moves the selection. Pressing the selected line again
        // returns false, which is ignored, so one entry stays selected until Clear.
        if (gui.Toggle(selected, Format("[{0}] [{1}] {2}", kKindNames[entry.type], entry.time, firstLine)) &&
            !selected) {
            _currentLogIndex = index;
        }
    }
    gui.EndScroll();

    gui.SetColor(Color::White());
    _scrollCurrentLogView = gui.BeginScroll(_scrollCurrentLogView, kDetailHeight);
    // The filters are not asked here, so the detail of a selected entry stays visible even when
    // its line is hidden.
    if (_currentLogIndex) {
        const LogData& entry = _logInformations[*_currentLogIndex];
        gui.Label(entry.message + "\r\n\r\n" + entry.stackTrace);
    }
    gui.EndScroll();
}

void AssistConsole::DrawSystem(DebugGui& gui) {
    const DeviceFacts& facts = Device::Facts();
    gui.Label("System Information");
    _scrollSystemView = gui.BeginScroll(_scrollSystemView, kSystemHeight);
    gui.Label(Format("操作系统: {0}", facts.operatingSystem));
    gui.Label(Format("系统内存: {0}MB", facts.memoryMegabytes));
    gui.Label(Format("处理器: {0}", facts.processorType));
    gui.Label(Format("处理器数量: {0}", facts.processorCount));
    gui.Label(Format("显卡: {0}", facts.graphicsName));
    gui.Label(Format("显卡类型: {0}", DeviceConst::GraphicsDeviceTypeName()));
    gui.Label(Format("显存: {0}MB", facts.graphicsMemoryMegabytes));
    gui.Label(Format("显卡标识: {0}", facts.graphicsId));
    gui.Label(Format("显卡供应商: {0}", facts.graphicsVendor));
    gui.Label(Format("显卡供应商标识: {0}", facts.graphicsVendorId));
    gui.Label(Format("设备型号: {0}", facts.model));
    gui.Label(Format("设备名称: {0}", facts.name));
    gui.Label(Format("设备类型: {0}", facts.type));
    gui.Label(Format("设备标识: {0}", Device::UniqueId()));
    gui.EndScroll();
}

}  // namespace tarvexo
