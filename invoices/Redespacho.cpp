/*
 * Builds the register screen for forwarding carriers on top of RegisterScreen and adds a search
 * bar above its grid. A configuration made by a free function goes to the base class first; the
 * constructor then adds the bar, the field rules and the values of a new record. A search swaps
 * the statement of the screen's one data set and opens it again, so the grid and the edit page
 * both show its result. Control then passes to the grid, where Enter opens the edit page on the
 * chosen carrier.
 */
#include "invoices/Redespacho.h"

#include "invoices/Consultas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/ConsultaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::invoices {

namespace {

// Decodes UTF-8 literals, so that accented captions such as "Endereço" keep their letters.
QString t(const char *s) { return QString::fromUtf8(s); }

// A free function, because the base class needs the whole configuration before any member of the
// form exists.
cv::ui::RegisterConfig configuracaoDoRedespacho(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Redespacho");
    c.caption = QStringLiteral("Redespacho");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Redespacho"));
    // Without a broker the screen uses the shared operational connection; the factory in
    // registraTelaDeRedespacho takes this path.
    c.connection = operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional;
    c.provider = QStringLiteral("DataSetProvider_Redespacho");
    c.commandText = QStringLiteral("Select * From REDESPACHO");
    c.captions.consulta = QStringLiteral("Localizar Redespacho");
    c.captions.cadastro = QStringLiteral("Cadastrar Redespacho");
    c.captions.anterior = QStringLiteral("F10 ");
    c.captions.proximo = QStringLiteral("F11 ");
    c.columns = {{QStringLiteral("Empresa"), QStringLiteral("Empresa"), 250, {}},
                 {QStringLiteral("Endereco"), t("Endereço"), 220, {}},
                 {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 120, {}}};
    // "Codigo", "Fantasia" and "Cep" are looked up again by these names through control() in the
    // constructor, so a renamed field must be renamed there too.
    c.fields = {cv::ui::editField("Codigo", "Código"),
                cv::ui::editField("Fantasia", "Fantasia"),
                cv::ui::editField("Empresa", "Empresa"),
                cv::ui::editField("TipoDeEndereco", "Tipo de Endereço"),
                cv::ui::editField("Endereco", "Endereço"),
                cv::ui::editField("Numero", "Número"),
                cv::ui::editField("Bairro", "Bairro"),
                cv::ui::editField("Cidade", "Cidade"),
                cv::ui::editField("Uf", "Uf"),
                cv::ui::editField("Cep", "Cep"),
                cv::ui::editField("Fone", "Fone")};
    return c;
}

} // namespace

TForm_Redespacho::TForm_Redespacho(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoDoRedespacho(operacional), parent)
{
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Pesquisar por:"), barra));
    ComboBox_Pesquisa = new QComboBox(barra);
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    // Pesquisar compares the chosen text with "Fantasia": if this item is reworded, each search
    // goes by company name.
    ComboBox_Pesquisa->addItems({QStringLiteral("Fantasia"), t("Razão Social")});
    Edit_Pesquisa = new QLineEdit(barra);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), barra);
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    h->addWidget(ComboBox_Pesquisa);
    h->addWidget(Edit_Pesquisa, 1);
    h->addWidget(BitBtn_Pesquisar);
    // The bar goes in at position 0, above the grid; with another kind of layout it is not placed
    // in the layout at all.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_Redespacho::Pesquisar);
    // Signals on Enter and also when the edit loses focus, so an empty text is ignored here:
    // merely passing through the field must not start a search. The button has no such test, and
    // with no text it searches with "%" alone.
    connect(Edit_Pesquisa, &QLineEdit::editingFinished, this, [this] {
        if (!Edit_Pesquisa->text().trimmed().isEmpty())
            Pesquisar();
    });

    registers::BotoesDoCatalogo(this, {false, true});
    registers::CodigoDoServidor(this, QStringLiteral("Codigo"));
    // In a Qt mask each 9 is a required digit, so the postal code takes eight digits without a
    // hyphen; "_" only marks the places not yet typed.
    if (auto *cep = qobject_cast<QLineEdit *>(control(QStringLiteral("Cep"))))
        cep->setInputMask(QStringLiteral("99999999;_"));
    // Runs after each open, which matters because Pesquisar closes and reopens the data set. A
    // required field left blank would otherwise hold back a new carrier before the server could
    // fill it.
    dataSet()->afterOpen = [](data::ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Codigo")))
            f->setRequired(false);   // the server numbers the carrier when it is stored
        if (data::Field *f = ds.findField(QStringLiteral("FilialLancamento")))
            f->setRequired(false);   // the session's branch, set by the server
    };
    // A new record starts with the session's branch and as active; a field that the result does
    // not carry is passed over.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        data::ClientDataSet *ds = dataSet();
        if (data::Field *f = ds->findField(QStringLiteral("FilialLancamento")))
            f->setValue(shell::Config().Filial);
        if (data::Field *f = ds->findField(QStringLiteral("Ativo")))
            f->setValue(QStringLiteral("SIM"));
    });
    setFirstEdit(control(QStringLiteral("Fantasia")));
}

// Applies pending edits, reopens the data set with the chosen statement and moves the focus: to
// the grid when something is found, back to the edit when nothing is.
void TForm_Redespacho::Pesquisar()
{
    data::ClientDataSet *ds = dataSet();
    const bool porFantasia = ComboBox_Pesquisa->currentText() == QLatin1String("Fantasia");
    try {
        // Edits must be applied before close(), while the data set still holds them.
        if (ds->changeCount() > 0)
            aplica();
        ds->close();
        // the typed text is matched literally (its own "%" and "_" are no wildcards) and without
        // regard to case, the same on every database engine
        ds->setCommandText(QLatin1String(porFantasia ? consulta::redespacho::PorFantasia : consulta::redespacho::PorEmpresa));
        // The "%" is added after escaping, so it is the one wildcard: "Trans" finds names that
        // begin with it, not those that contain it. The parameter is called Empresa in both
        // searches.
        ds->setParam(QStringLiteral("Empresa"), shell::EscapaLike(Edit_Pesquisa->text().trimmed()) + u'%');
        ds->open();
    } catch (const data::RemoteError &e) {
        // An open that fails comes after close(), so the data set may stay closed; handleKey tests
        // active() before it uses the rows.
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty()) {
        ui::showMessage(t("Empresa não encotrada"));
        Edit_Pesquisa->setFocus();
        return;
    }
    grid()->setFocus();
}

bool TForm_Redespacho::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Enter is taken over only while the grid has the focus and there is a row to edit; in any
    // other state the base class decides what the key does.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && grid()->hasFocus() && dataSet()->active() && !dataSet()->isEmpty()) {
        pageControl()->setCurrentIndex(1);
        if (QWidget *w = control(QStringLiteral("Fantasia")))
            w->setFocus();
        return true;
    }
    return RegisterScreen::handleKey(key, modifiers);
}

// Makes the screen known by name; the form itself is created only when the factory is called.
void registraTelaDeRedespacho()
{
    ui::registerScreen(QStringLiteral("TForm_Redespacho"), [] { return new TForm_Redespacho; });
}

} // namespace cv::invoices
