// The program's font: the size its search settles on, and the fitting put off until the
// splash's first frame.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#include "forms/qt/layout_style.h"
#include "forms/qt/program_font.h"
#include "forms/qt/twips.h"
#include "forms/text_metrics.h"
#include "support/qt_app.h"

namespace {

// The rule tried at every size from the nominal one down: the first at which a line is no
// taller and the letters no wider than the layouts allow, else the smallest; a metric-compatible
// family where one is installed and fits at a larger size.
QFont everySizeDown(QFont font) {
    const double line = forms::kLayoutText.lineHeightTwips / 15.0;
    const double span = forms::kLayoutText.letterSpanTwips / 15.0;
    for (int size = forms::qt::px(forms::kLayoutText.sizeTwips);
         size >= forms::qt::kControlMetrics.smallestText; --size) {
        font.setPixelSize(size);
        const QFontMetricsF m(font);
        if (m.height() <= line && m.lineSpacing() <= line &&
            m.horizontalAdvance(QString::fromLatin1(forms::kLetterSpanSample)) <= span) {
            break;
        }
    }
    return font;
}
QString expectedFont(const QFont& desktop) {
    QFont best = everySizeDown(desktop);
    QFont compatible = desktop;
    compatible.setFamilies({QStringLiteral("Liberation Sans")});
    if (QFontInfo(compatible).family() == QStringLiteral("Liberation Sans")) {
        compatible = everySizeDown(compatible);
        best = compatible.pixelSize() > best.pixelSize() ? compatible : best;
    }
    best.setResolveMask(QFont::AllPropertiesResolved);
    return best.toString();
}

// Puts back the font the test run fitted, for the tests after this one in the same process.
struct KeepProgramFont {
    QFont program = forms::qt::programFont();
    ~KeepProgramFont() {
        QApplication::setFont(program);
        forms::qt::applyProgramFont();
    }
};

}  // namespace

// The search starts where the nominal size's overshoot points; it must land where trying every
// size does, for wide, narrow, bold and hinted fonts (hinting rounds the metrics).
TEST(ProgramFontGui, FitsTheSizeThatTryingEverySizeFinds) {
    KeepProgramFont keep;
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Liberation Sans",
                               "Nimbus Sans", "Noto Sans", "Cantarell"}) {
        for (int stretch : {QFont::Condensed, QFont::Unstretched, QFont::Expanded}) {
            for (auto hinting : {QFont::PreferNoHinting, QFont::PreferFullHinting}) {
                for (bool bold : {false, true}) {
                    QFont desktop(QString::fromLatin1(family), 10);
                    desktop.setStretch(stretch);
                    desktop.setHintingPreference(hinting);
                    desktop.setBold(bold);
                    QApplication::setFont(desktop);
                    forms::qt::applyProgramFont();
                    EXPECT_EQ(forms::qt::programFont().toString(), expectedFont(desktop));
                }
            }
        }
    }
}

// Put off, the font is fitted to the desktop's font the program started with, not one a theme
// handed out since: once the splash is up, or first where a window that draws text is built.
TEST(ProgramFontGui, PutOffFittingWaitsForTheSplashButNotForText) {
    const QFont starting(QStringLiteral("DejaVu Sans"), 10);
    for (const char* window : {"frmquarnixload", "frmgtapick"}) {
        SCOPED_TRACE(window);
        KeepProgramFont keep;
        QApplication::setFont(starting);
        forms::qt::applyProgramFontAfterFirstFrame();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
        testsupport::QtApp app;
        app.forms.Show(window);
        EXPECT_EQ(QApplication::font().toString() == expectedFont(starting),
                  std::string(window) == "frmgtapick");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return app.top(window)->font().toString() == expectedFont(starting); }));
    }
}
