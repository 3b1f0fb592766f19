#include "forms/qt/program_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "forms/qt/layout_style.h"
#include "forms/qt/twips.h"
#include "forms/text_metrics.h"

namespace forms::qt {

namespace {

std::optional<QFont>& fitted() {
    static std::optional<QFont> font;
    return font;
}

// The desktop's font, kept while the fitting is put off until the first frame is up.
std::optional<QFont>& pendingDesktopFont() {
    static std::optional<QFont> font;
    return font;
}

// Windows shown before the font was fitted, to be given it when it is.
std::vector<QPointer<QWidget>>& waitingWindows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// Pixel sizes, not points: the layouts are in pixels at 96 DPI whatever the desktop's logical
// DPI, and Qt scales both for high-DPI screens alike.
int nominalSize() {
    return px(kLayoutText.sizeTwips);
}

// The room a line of layout text takes in a font at its set size, against the room the layouts
// give it.
struct Measure {
    double height;
    double lineSpacing;
    double letterSpan;

    static constexpr double kLineHeight = kLayoutText.lineHeightTwips / 15.0;
    static constexpr double kLetterSpan = kLayoutText.letterSpanTwips / 15.0;

    explicit Measure(const QFont& font) {
        static const QString letters = QString::fromLatin1(kLetterSpanSample);
        const QFontMetricsF metrics(font);
        height = metrics.height();
        lineSpacing = metrics.lineSpacing();
        letterSpan = metrics.horizontalAdvance(letters);
    }
    bool fits() const {
        return height <= kLineHeight && lineSpacing <= kLineHeight && letterSpan <= kLetterSpan;
    }
    // How far the text overshoots its room, as a factor.
    double overshoot() const {
        return std::max(
            {height / kLineHeight, lineSpacing / kLineHeight, letterSpan / kLetterSpan});
    }
};

// The font, too large at the nominal size by `atNominal`, at the largest size below it whose
// text takes no more room than the layouts give, or at the smallest size if none does.
QFont fitBelowNominal(QFont font, const Measure& atNominal) {
    const int nominal = nominalSize();
    const int smallest = kControlMetrics.smallestText;
    // Each size tried loads a font engine. Metrics grow with the pixel size, so the overshoot
    // at the nominal size names the size to try first; from there the search steps up while
    // the next size fits, or down until one does.
    const auto fits = [&](int size) {
        font.setPixelSize(size);
        return size == smallest || Measure(font).fits();
    };
    int size = std::clamp(static_cast<int>(nominal / atNominal.overshoot()), smallest, nominal - 1);
    if (fits(size)) {
        while (size + 1 < nominal && fits(size + 1)) {
            ++size;
        }
    } else {
        do {
            --size;
        } while (!fits(size));
    }
    font.setPixelSize(size);
    return font;
}

// The desktop's font in a family made to the metrics of the one the layouts were drawn for,
// if one is installed.
std::optional<QFont> metricCompatible(const QFont& desktop) {
    for (const QString& family : {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}) {
        QFont font = desktop;
        font.setFamilies({family});
        // At the size measured first, so that the font engine loaded here serves that too.
        font.setPixelSize(nominalSize());
        if (QFontInfo(font).family() == family) {
            return font;
        }
        // not installed; fontconfig gave a substitute
    }
    return std::nullopt;
}

// A metric-compatible family fits the layouts best at full size; otherwise the desktop's
// family, made small enough to fit. The desktop's family is kept where it fits as well. Only
// the sizes that decide this are measured: none below a family that fits at full size.
QFont chooseFont(const QFont& desktop) {
    QFont own = desktop;
    own.setPixelSize(nominalSize());
    const Measure ownAtNominal(own);
    if (ownAtNominal.fits()) {
        return own;  // nothing fits at a larger size
    }
    const std::optional<QFont> compatible = metricCompatible(desktop);
    if (!compatible) {
        return fitBelowNominal(own, ownAtNominal);
    }
    const Measure compatibleAtNominal(*compatible);
    if (compatibleAtNominal.fits()) {
        return *compatible;  // larger than any size the desktop's family fits at
    }
    own = fitBelowNominal(own, ownAtNominal);
    const QFont other = fitBelowNominal(*compatible, compatibleAtNominal);
    return other.pixelSize() > own.pixelSize() ? other : own;
}

void fitProgramFont(const QFont& desktop) {
    QFont best = chooseFont(desktop);
    // Every property is the program's own, so that none falls through to a font that a theme
    // gives a kind of control (a bold menu bar, a wider list font).
    best.setResolveMask(QFont::AllPropertiesResolved);
    fitted() = best;
    pendingDesktopFont().reset();
    QApplication::setFont(best);
    for (const QPointer<QWidget>& window : std::exchange(waitingWindows(), {})) {
        if (window) {
            window->setFont(best);
        }
    }
}

// Fits the font once the first window has been exposed and has drawn its first frame.
class FirstFrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                // The window draws as this event reaches it; the fitting follows that.
                QTimer::singleShot(0, QCoreApplication::instance(), &fitPendingProgramFont);
                QCoreApplication::instance()->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }
};

}  // namespace

void applyProgramFont() {
    fitProgramFont(QApplication::font());
}

void applyProgramFontAfterFirstFrame() {
    // The desktop's font as the platform theme hands it out now: some themes change it once
    // the first window is up, and the font fitted is the one the program started with.
    pendingDesktopFont() = QApplication::font();
    fitted().reset();
    QCoreApplication::instance()->installEventFilter(
        new FirstFrameWatch(QCoreApplication::instance()));
}

void fitPendingProgramFont() {
    if (const std::optional<QFont> desktop = pendingDesktopFont()) {
        fitProgramFont(*desktop);
    }
}

QFont programFont() {
    fitPendingProgramFont();
    return fitted().value_or(QApplication::font());
}

void holdProgramFont(QWidget* window) {
    if (fitted()) {
        window->setFont(*fitted());
    } else if (pendingDesktopFont()) {
        waitingWindows().emplace_back(window);
    }
}

void fitLinesOfLayoutText(QPlainTextEdit* box, const QString& layoutText) {
    const qreal room =
        box->width() - 2 * box->frameWidth() - 2 * kControlMetrics.textMargin - box->cursorWidth();
    QStringList lines = layoutText.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        // A blank at the end of a line hangs past the edge, as in any word wrap.
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
    }
    QFont font = box->font();
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const auto fits = [&] {
        const QFontMetricsF metrics(font);
        return std::all_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= room;
        });
    };
    while (!fits() && size > kControlMetrics.smallestText) {
        font.setPixelSize(--size);
    }
    if (font != box->font()) {
        box->setFont(font);
    }
}

}  // namespace forms::qt
