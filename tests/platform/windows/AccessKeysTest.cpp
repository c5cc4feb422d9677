#include "platform/windows/AccessKeys.h"
#include "common/UserInput.h"
#include "platform/windows/Form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window with a box and an editable list on the first of two pages, the
// second page's box, a check box, and buttons enabled, disabled and hidden.
class KeysForm : public platform::Form
{
public:
    KeysForm()
    {
        auto *layout = new QVBoxLayout(this);
        Pages = new QTabWidget(this);
        auto *first = new QWidget;
        auto *firstLayout = new QVBoxLayout(first);
        Name = new QLineEdit(QStringLiteral("Lake Superior"), first);
        List = new QComboBox(first);
        List->setEditable(true);
        List->setEditText(QStringLiteral("Run"));
        firstLayout->addWidget(Name);
        firstLayout->addWidget(List);
        auto *second = new QWidget;
        Flow = new QLineEdit(QStringLiteral("12"), second);
        (new QVBoxLayout(second))->addWidget(Flow);
        Pages->addTab(first, QStringLiteral("&Lake Properties"));
        Pages->addTab(second, QStringLiteral("&Flows"));
        Tick = new QCheckBox(QStringLiteral("&Tick"), this);
        OK = new QPushButton(QStringLiteral("O&K"), this);
        Save = new QPushButton(QStringLiteral("&Save"), this);
        Hidden = new QPushButton(QStringLiteral("&Hidden"), this);
        for (QWidget *w : { static_cast<QWidget *>(Pages), static_cast<QWidget *>(Tick),
                 static_cast<QWidget *>(OK), static_cast<QWidget *>(Save),
                 static_cast<QWidget *>(Hidden) })
            layout->addWidget(w);
        Save->setEnabled(false);
        Hidden->hide();
        connect(OK, &QPushButton::clicked, this, [this] { ++okClicks; });
        connect(Save, &QPushButton::clicked, this, [this] { ++saveClicks; });
        connect(Hidden, &QPushButton::clicked, this, [this] { ++hiddenClicks; });
    }
    QTabWidget *Pages = nullptr;
    QLineEdit *Name = nullptr;
    QComboBox *List = nullptr;
    QLineEdit *Flow = nullptr;
    QCheckBox *Tick = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Save = nullptr;
    QPushButton *Hidden = nullptr;
    int okClicks = 0;
    int saveClicks = 0;
    int hiddenClicks = 0;
};

class AccessKeysTest : public testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        QCoreApplication::processEvents();
    }
    KeysForm form;
};

}

TEST(AccessKeyOfTest, TheLetterAfterASingleAmpersand)
{
    struct Case
    {
        const char *caption;
        QChar letter;
    };
    const Case cases[] = {
        { "O&K", u'k' },
        { "&Save Chemical ", u's' },
        { "Comp&ute        -->", u'u' },
        { "D &Values", u'v' },
        { "Fish && &Chips", u'c' },
        { "&&Save", QChar() },
        { "plain", QChar() },
        { "end&", QChar() },
        { "", QChar() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(platform::accessKeyOf(QString::fromUtf8(c.caption)), c.letter);
    }
}

// An Alt key that no enabled, visible control answers types nothing, in a
// box or an editable list alike, Shift or not.
TEST_F(AccessKeysTest, AnUnansweredAltKeyTypesNothing)
{
    struct Case
    {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        { "Alt+S, Save disabled", Qt::Key_S, Qt::AltModifier },
        { "Alt+Shift+S", Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier },
        { "Alt+D, no such key", Qt::Key_D, Qt::AltModifier },
        { "Alt+H, its button hidden", Qt::Key_H, Qt::AltModifier },
        { "Alt+1", Qt::Key_1, Qt::AltModifier },
    };
    for (QWidget *box : { static_cast<QWidget *>(form.Name), static_cast<QWidget *>(form.List) }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " in " << box->metaObject()->className());
            box->setFocus();
            typeKey(box, c.key, c.modifiers);
            EXPECT_EQ(form.Name->text(), "Lake Superior");
            EXPECT_EQ(form.List->currentText(), "Run");
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
    }
    EXPECT_EQ(form.saveClicks + form.hiddenClicks + form.okClicks, 0);
}

// What AltGr types still types: the system sends it as a group switch, or
// as Ctrl+Alt.
TEST_F(AccessKeysTest, AltGrStillTypes)
{
    form.Name->setFocus();
    form.Name->clear();
    typeKey(form.Name, Qt::Key_At, Qt::GroupSwitchModifier, QStringLiteral("@"));
    typeKey(form.Name, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QString::fromUtf8("€"));
    typeKey(form.Name, Qt::Key_BraceLeft, Qt::GroupSwitchModifier, QStringLiteral("{"));
    EXPECT_EQ(form.Name->text(), QString::fromUtf8("@€{"));
    EXPECT_EQ(form.okClicks, 0);
}

// The key acts as a click: the control takes the focus, then is clicked, at
// once and once.
TEST_F(AccessKeysTest, AnAnsweredAltKeyFocusesAndClicksItsControl)
{
    form.Name->setFocus();
    typeKey(form.Name, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(form.okClicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), form.OK);

    form.List->setFocus();
    typeKey(form.List, Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.okClicks, 2);
    EXPECT_EQ(form.List->currentText(), "Run");

    form.Name->setFocus();
    typeKey(form.Name, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(form.Tick->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), form.Tick);

    form.Save->setEnabled(true);
    typeKey(form.Tick, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form.saveClicks, 1);
    EXPECT_EQ(form.Name->text(), "Lake Superior");
}

// As under the mouse, a button that the focus change disables is not clicked.
TEST_F(AccessKeysTest, AButtonDisabledByTheFocusLeavingABoxIsNotClicked)
{
    form.Save->setEnabled(true);
    // ends with the test: the form's own end moves the focus too, after its
    // members are gone
    const QObject whileTheTestRuns;
    QObject::connect(
        qApp, &QApplication::focusChanged, &whileTheTestRuns, [this](QWidget *old, QWidget *) {
            if (old == form.Name)
                form.Save->setEnabled(false);
        });
    form.Name->setFocus();
    typeKey(form.Name, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form.saveClicks, 0);
    EXPECT_EQ(form.Name->text(), "Lake Superior");
}

// A tab's key brings its page to the front; the controls of a page behind
// answer no key.
TEST_F(AccessKeysTest, ATabsKeyBringsItsPageForward)
{
    form.Name->setFocus();
    typeKey(form.Name, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(form.Pages->currentIndex(), 1);
    typeKey(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(form.Pages->currentIndex(), 0);
    EXPECT_EQ(form.Flow->text(), "12");
    EXPECT_EQ(form.Name->text(), "Lake Superior");
}
