// What a screen reader on Windows finds in each window through UI Automation: every control in the table
// the Linux test reads has the same name, and a control type of its kind.
//
// The window is asked for its provider as the system's UI Automation core asks (WM_GETOBJECT with
// UiaRootObjectId), and the tree is walked as the core walks it, through the provider interfaces alone
// (IRawElementProviderFragment::Navigate, IRawElementProviderSimple::GetPropertyValue). The core itself
// is left out: the window hands its provider to UiaReturnRawElementProvider, which wraps it for another
// process, and the test keeps the provider instead, from inside this process.
#include "AccessibleNames.h"
#include "WindowTesting.h"

#include <QTest>
#include <QtGui/private/qwindowsuiawrapper_p.h>

#include <windows.h>

namespace {

IRawElementProviderSimple *served = nullptr;

LRESULT WINAPI KeepProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple *provider)
{
    if (served)
        served->Release();
    served = provider;
    if (served)
        served->AddRef();
    return 0;
}

// Qt keeps the system's UiaReturnRawElementProvider in its wrapper, the first member after the table of
// virtual functions. The address is checked before it is replaced, so that another layout fails the test
// rather than writing over something else.
bool keepProvidersServed()
{
    QWindowsUiaWrapper *wrapper = QWindowsUiaWrapper::instance(); // loads the system's library
    HMODULE core = GetModuleHandleW(L"UIAutomationCore.dll");
    const auto system =
        core ? reinterpret_cast<void *>(GetProcAddress(core, "UiaReturnRawElementProvider")) : nullptr;
    if (!system || !wrapper->ready())
        return false;
    void **slot = reinterpret_cast<void **>(wrapper) + 1;
    if (*slot != system && *slot != reinterpret_cast<void *>(&KeepProvider))
        return false;
    *slot = reinterpret_cast<void *>(&KeepProvider);
    return true;
}

struct Element {
    QString name;
    long type = 0;
    QString automationId; // the path of object names from the window, as Qt serves it
};

QString stringProperty(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    QString text;
    if (SUCCEEDED(element->GetPropertyValue(id, &value)) && value.vt == VT_BSTR && value.bstrVal)
        text = QString::fromWCharArray(value.bstrVal, int(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return text;
}

long controlType(IRawElementProviderSimple *element)
{
    VARIANT value;
    VariantInit(&value);
    long type = 0;
    if (SUCCEEDED(element->GetPropertyValue(UIA_ControlTypePropertyId, &value)) && value.vt == VT_I4)
        type = value.lVal;
    VariantClear(&value);
    return type;
}

// Every element below the fragment, in tree order: first child, then each next sibling.
void walk(IRawElementProviderFragment *fragment, QList<Element> &found, int depth = 0)
{
    IRawElementProviderFragment *child = nullptr;
    if (depth > 20 || FAILED(fragment->Navigate(NavigateDirection_FirstChild, &child)))
        return;
    while (child) {
        IRawElementProviderSimple *simple = nullptr;
        if (SUCCEEDED(
                child->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void **>(&simple)))) {
            found.append({stringProperty(simple, UIA_NamePropertyId), controlType(simple),
                          stringProperty(simple, UIA_AutomationIdPropertyId)});
            simple->Release();
        }
        walk(child, found, depth + 1);
        IRawElementProviderFragment *next = nullptr;
        if (FAILED(child->Navigate(NavigateDirection_NextSibling, &next)))
            next = nullptr;
        child->Release();
        child = next;
    }
}

// The elements of the window's tree, as UI Automation reads them; empty when the window serves none.
QList<Element> elementsOf(QWidget *window)
{
    if (served)
        served->Release();
    served = nullptr;
    SendMessageW(reinterpret_cast<HWND>(window->winId()), WM_GETOBJECT, 0, UiaRootObjectId);
    QList<Element> found;
    IRawElementProviderFragment *root = nullptr;
    if (served && SUCCEEDED(served->QueryInterface(IID_IRawElementProviderFragment,
                                                   reinterpret_cast<void **>(&root)))) {
        found.append({stringProperty(served, UIA_NamePropertyId), controlType(served), {}});
        walk(root, found);
        root->Release();
    }
    return found;
}

QString describe(const QList<Element> &elements)
{
    QStringList lines;
    for (const Element &e : elements)
        lines << QStringLiteral("%1 %2 \"%3\"").arg(e.type).arg(e.automationId, e.name);
    return lines.join('\n');
}

} // namespace

class UiaTest : public WindowTest {
    Q_OBJECT

private slots:
    void namesAndControlTypes_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : {"input", "result", "result aries", "about", "closing"})
            QTest::newRow(window) << window;
    }

    void namesAndControlTypes()
    {
        QFETCH(QString, window);
        QWidget *w = openWindowAsReached(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY2(keepProvidersServed(), "the window's provider could not be kept");
        const QList<Element> elements = elementsOf(w);
        QVERIFY2(elements.size() > 1, "the window serves no tree of elements");
        QCOMPARE(elements.first().name, w->windowTitle());

        const QHash<QString, long> types = {{"text box", UIA_EditControlTypeId},
                                            {"list", UIA_ComboBoxControlTypeId},
                                            {"picture", UIA_ImageControlTypeId},
                                            {"label", UIA_TextControlTypeId},
                                            {"reading", UIA_EditControlTypeId}};
        int checked = 0;
        for (const AccessibleControl &c : accessibleControls) {
            if (window != QLatin1String(c.window))
                continue;
            ++checked;
            // Qt names each element after the path of object names down to the control.
            const auto heard = std::find_if(elements.cbegin(), elements.cend(), [&](const Element &e) {
                return e.automationId.section('.', -1) == QLatin1String(c.control);
            });
            QVERIFY2(heard != elements.cend(),
                     qPrintable(QStringLiteral("%1 is not among:\n%2").arg(c.control, describe(elements))));
            QCOMPARE(heard->name, QString::fromUtf8(c.name));
            QVERIFY2(heard->type == types.value(c.kind),
                     qPrintable(QStringLiteral("%1 is of control type %2").arg(c.control).arg(heard->type)));
        }
        QVERIFY(checked > 0);
    }

    void cleanupTestCase()
    {
        if (served)
            served->Release();
        served = nullptr;
    }
};

int main(int argc, char *argv[])
{
    // The system's own windows, which serve UI Automation; the offscreen stand-in serves none.
    qputenv("QT_QPA_PLATFORM", "windows");
    QApplication app(argc, argv);
    UiaTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uia_windows.moc"
