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

using testsupport::QtApp;

// The rule as it reads, trying every size: from the nominal size down, the first at which a
// line is no taller and the letters no wider than the layouts allow, else the smallest.
QFont everySizeDown(QFont font) {
    const QString letters = QString::fromLatin1(forms::kLetterSpanSample);
    const double lineHeight = forms::kLayoutText.lineHeightTwips / 15.0;
    for (int size = forms::qt::px(forms::kLayoutText.sizeTwips);
         size >= forms::qt::kControlMetrics.smallestText; --size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        if (metrics.height() <= lineHeight && metrics.lineSpacing() <= lineHeight &&
            metrics.horizontalAdvance(letters) <= forms::kLayoutText.letterSpanTwips / 15.0) {
            break;
        }
    }
    return font;
}

// The desktop's family, or the first metric-compatible family installed where that fits at a
// larger size.
QFont expectedFont(const QFont& desktop) {
    QFont best = everySizeDown(desktop);
    for (const QString& family : {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}) {
        QFont compatible = desktop;
        compatible.setFamilies({family});
        if (QFontInfo(compatible).family() == family) {
            compatible = everySizeDown(compatible);
            if (compatible.pixelSize() > best.pixelSize()) {
                best = compatible;
            }
            break;
        }
    }
    best.setResolveMask(QFont::AllPropertiesResolved);
    return best;
}

// Puts back the font the test run fitted, for the tests after this one in the same process.
struct KeepProgramFont {
    QFont program = forms::qt::programFont();
    ~KeepProgramFont() {
        QApplication::setFont(program);
        forms::qt::applyProgramFont();
    }
};

const QFont& startingFont() {
    static const QFont font(QStringLiteral("DejaVu Sans"), 10);
    return font;
}

}  // namespace

// The search starts where the nominal size's overshoot points and steps from there; it must
// land where trying every size does, for wide, narrow, bold and hinted desktop fonts alike
// (hinting rounds metrics, so that they do not grow in proportion to the size).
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
                    EXPECT_EQ(forms::qt::programFont().toString(),
                              expectedFont(desktop).toString());
                }
            }
        }
    }
}

// Put off, the font is fitted once the splash is up, to the desktop's font the program
// started with, not one a theme handed out since; the splash holds it as every window does.
TEST(ProgramFontGui, PutOffFittingFollowsTheSplashsFirstFrame) {
    KeepProgramFont keep;
    QApplication::setFont(startingFont());
    forms::qt::applyProgramFontAfterFirstFrame();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    const QString expected = expectedFont(startingFont()).toString();

    QtApp app;
    app.forms.Show("frmquarnixload");
    QWidget* splash = app.top("frmquarnixload");
    EXPECT_NE(QApplication::font().toString(), expected) << "fitted before the splash was up";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::font().toString() == expected; }));
    EXPECT_EQ(splash->font().toString(), expected);
}

// A window that draws text does not wait for the splash's frame: it is built in the font.
TEST(ProgramFontGui, AWindowWithTextIsBuiltInThePutOffFont) {
    KeepProgramFont keep;
    QApplication::setFont(startingFont());
    forms::qt::applyProgramFontAfterFirstFrame();
    const QString expected = expectedFont(startingFont()).toString();

    QtApp app;
    app.forms.Show("frmgtapick");
    EXPECT_EQ(app.widget("frmgtapick", "cmdexit")->font().toString(), expected);
    EXPECT_EQ(forms::qt::programFont().toString(), expected);
}
