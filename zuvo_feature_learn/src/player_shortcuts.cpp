/*
 * Decides what a key press does in two steps: a fixed table maps a key and its modifiers to an
 * intent, then a visitor runs the action the caller supplied for that intent. The intent carries
 * the amount, such as an offset or a fraction, so several keys can share one action. The answer is
 * false when no entry matches or the matching action is empty.
 */
#include "zuvo_feature_learn/src/player_shortcuts.h"

namespace zuvo::feature::learn {

namespace {

using namespace std::chrono_literals;

// Merges lambdas into one callable for std::visit. There is no catch-all, so an intent added to
// the variant without a lambda below fails to compile.
template <class... F> struct Overloaded : F... { using F::operator()...; };

// Flags outside this set are ignored when matching. The number-pad flag is inside it, so 5 on the
// pad does not match the plain digit entry.
constexpr Qt::KeyboardModifiers counted = Qt::ShiftModifier | Qt::ControlModifier |
                                          Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier;

} // namespace

const QList<PlayerKeyEntry>& PlayerShortcuts::map() {
    static const QList<PlayerKeyEntry> entries = [] {
        const Qt::KeyboardModifiers none{};
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // Shift with comma can arrive as Key_Comma or Key_Less, depending on the keyboard layout,
        // so both are listed; the same holds for period and Key_Greater.
        QList<PlayerKeyEntry> m{
            {Qt::Key_Space, none, TogglePlayIntent{}},
            {Qt::Key_K, none, TogglePlayIntent{}},
            {Qt::Key_Left, none, SeekByIntent{-10s}},
            {Qt::Key_Right, none, SeekByIntent{10s}},
            {Qt::Key_J, none, SeekByIntent{-10s}},
            {Qt::Key_L, none, SeekByIntent{10s}},
            {Qt::Key_Up, none, StepVolumeIntent{0.1}},
            {Qt::Key_Down, none, StepVolumeIntent{-0.1}},
            {Qt::Key_M, none, ToggleMuteIntent{}},
            {Qt::Key_F, none, ToggleFullscreenIntent{}},
            {Qt::Key_Escape, none, ExitFullscreenIntent{}},
            {Qt::Key_C, none, ToggleCaptionsIntent{}},
            {Qt::Key_N, none, NextLessonIntent{}},
            {Qt::Key_Comma, shift, StepSpeedIntent{-1}},
            {Qt::Key_Less, shift, StepSpeedIntent{-1}},
            {Qt::Key_Period, shift, StepSpeedIntent{1}},
            {Qt::Key_Greater, shift, StepSpeedIntent{1}},
        };
        // Digits seek by tenths: 0 goes to the start, 3 to 0.3 and 9 to 0.9. The addition relies
        // on Qt numbering Key_0 to Key_9 consecutively.
        for (int d = 0; d <= 9; ++d) {
            m.append({Qt::Key_0 + d, none, SeekToFractionIntent{d / 10.0}});
        }
        m.append({Qt::Key_Slash, none, DoNothingIntent{}});
        return m;
    }();
    return entries;
}

std::optional<PlayerIntent> PlayerShortcuts::intentOf(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers pressed = modifiers & counted;
    for (const PlayerKeyEntry& e : map()) {
        if (e.key == key && e.modifiers == pressed) {
            return e.intent;
        }
    }
    return std::nullopt;
}

bool PlayerShortcuts::handle(int key, Qt::KeyboardModifiers modifiers, const Actions& a) {
    const auto intent = intentOf(key, modifiers);
    if (!intent) {
        return false;
    }
    // Runs `f` when it is there; its absence leaves the key unhandled.
    auto run = [](const auto& f, auto... args) {
        if (!f) {
            return false;
        }
        f(args...);
        return true;
    };
    return std::visit(
        Overloaded{
            [&](const TogglePlayIntent&) { return run(a.togglePlay); },
            [&](const SeekByIntent& i) { return run(a.seekBy, i.offset); },
            [&](const SeekToFractionIntent& i) { return run(a.seekToFraction, i.fraction); },
            [&](const StepVolumeIntent& i) { return run(a.stepVolume, i.step); },
            [&](const ToggleMuteIntent&) { return run(a.toggleMute); },
            [&](const ToggleFullscreenIntent&) { return run(a.toggleFullscreen); },
            [&](const ExitFullscreenIntent&) { return run(a.exitFullscreen); },
            [&](const ToggleCaptionsIntent&) { return run(a.toggleCaptions); },
            [&](const NextLessonIntent&) { return run(a.nextLesson); },
            [&](const StepSpeedIntent& i) { return run(a.stepSpeed, i.steps); },
            [](const DoNothingIntent&) { return true; },
        },
        *intent);
}

} // namespace zuvo::feature::learn
